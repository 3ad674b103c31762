#include "kitchen/menu/menu_scene.h"

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "frame/sound_channels.h"
#include "kitchen/scene_names.h"
#include "toolkit/toggle.h"
#include "toolkit/ui_effects.h"

namespace fornelo {
namespace {

constexpr double middle = Screen::centre.x;
constexpr double bottom = Screen::content.height;

/// A toggle that bounces when it is flipped, and applies its new state after that.
Toggle::Options menu_toggle(const std::string& on, const std::string& off, Vec2 position,
                            bool state, std::function<void(bool)> apply) {
    return {.on = on,
            .off = off,
            .size = Size{55, 55},
            .position = position,
            .state = state,
            .callback = [apply = std::move(apply)](Toggle& toggle) {
                bounce(toggle, press_bounce([apply, &toggle] { apply(toggle.state()); }));
            }};
}

}  // namespace

void MenuScene::enter() {
    add<Image>("menu/bg.png", Size{360, 704}, Screen::centre);
    add<Image>("menu/pizza.png", Size{315, 441}, Vec2{middle, from_bottom(197)});
    if (!settings_.hide_privacy_button) {
        add_privacy_link();
    }
    add<Image>({.file = "menu/crosspromotion_bg.png",
                .size = Size{360, 118},
                .position = {middle, from_bottom(bottom)},
                .anchor = anchors::bottom_centre});
    play_button_ = add<PlayButton>(Vec2{260, from_bottom(310)}, [this] { on_play(); });
    add_toggles();
    add_version_text();
    hooks_.init_notifications();
    if (settings_.showAds && !settings_.hide_crosspromo) {
        more_games_.new_crosspromo_button(*this).touch_feedback_enabled = true;
    }
    add<Image>("menu/crosspromotion_bg_2.png", Size{107, 37},
               Vec2{middle, from_bottom(bottom) - 50});
    add_logo();
    frame_.utils.analytics.logScreen(menu_scene);
}

void MenuScene::exit() {
    frame_.utils.rate.showRateDialog = true;
}

void MenuScene::add_privacy_link() {
    auto& link = add<Image>({.file = "menu/privacy.png",
                             .size = Size{93, 27},
                             .position = {middle, from_bottom(bottom) - 109},
                             .anchor = anchors::bottom_centre});
    link.on_touch([this](const TouchEvent& touch) {
        if (input_enabled_ && touch.began()) {
            toolkit_.parental_gate.offer_privacy_policy();
        }
        return true;
    });
}

void MenuScene::add_toggles() {
    const double y = from_bottom(342);
    add<Toggle>(menu_toggle("menu/button_sound_11.png", "menu/button_sound_12.png", {35, y},
                            frame_.session.sound, [this](bool on) { set_sound(on); }));
    add<Toggle>(menu_toggle("menu/button_music_on_green.png", "menu/button_music_off_green.png",
                            {90, y - 8}, frame_.session.music, [this](bool on) { set_music(on); }));
}

void MenuScene::add_version_text() {
    const Box& visible = frame_.layout.visible;
    add<Text>({.text = settings_.app_version + "." + settings_.targetPlatform.substr(0, 1),
               .font_size = 8,
               .position = {visible.left + 2, visible.bottom},
               .anchor = anchors::bottom_left});
}

void MenuScene::add_logo() {
    const bool has_banner = settings_.showAds && !settings_.banners_disabled;
    add<Image>({.file = "menu/logo.png",
                .size = Size{149, 251},
                .position = {frame_.layout.visible.left, has_banner ? -90.0 : -100.0},
                .anchor = anchors::top_left});
}

void MenuScene::on_play() {
    constexpr Millis input_pause = 100;
    if (!std::exchange(input_enabled_, false)) {
        return;
    }
    frame_.sounds.buttonSound();
    bounce(*play_button_, press_bounce([this] {
        engine().scenes.go_to(game_scene, scene_fade_time);
        after(input_pause, [this] { input_enabled_ = true; });
    }));
}

void MenuScene::set_sound(bool on) {
    // Still under the old setting: switching off clicks, switching on does not.
    frame_.sounds.buttonSound();
    frame_.session.sound = on;
    frame_.session.save();
}

void MenuScene::set_music(bool on) {
    if (on) {
        engine().audio.resume(sound_channels::bgMusic);
    } else {
        engine().audio.pause(sound_channels::bgMusic);
    }
    frame_.sounds.buttonSound();
    frame_.session.music = on;
    frame_.session.save();
}

}  // namespace fornelo
