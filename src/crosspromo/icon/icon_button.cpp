/*
 * Shows one game's icon at a time and rotates through them. The module calls `show_icon` when the
 * games are ready; that loads the icons, and each change then shows one picture and sets the timer
 * for the next. A tap blocks further taps during the bounce, stops the rotation and has the module
 * open the carousel, whose closing leads back to `change_icon_after`. Bus events can also force a
 * change, hide the icons or follow a changed setting.
 */
#include "crosspromo/icon/icon_button.h"

#include <utility>

#include "crosspromo/effects.h"
#include "crosspromo/icon/icon_events.h"
#include "crosspromo/lib_crosspromo_icon.h"
#include "crosspromo/show_crosspromo_icon.h"
#include "engine/engine.h"
#include "services/lib_remote_config.h"

namespace fornelo {

IconButton::IconButton(Parent parent, const Frame& frame, LibCrosspromoIcon& module,
                       double icon_scale)
    : ManagedObject(parent, frame),
      module_(module),
      icon_scale_(icon_scale),
      pictures_(engine().textures, engine().screen, [this](const std::string& file) {
          module_.log("{} left out: the icon holds all the pictures it may", file);
      }) {
    visible = false;
    EventBus& events = frame.runtime.events;
    events.listen<RemoteConfigEvent>(*this, [this](const auto&) { remote_config_event(); });
    events.listen<ShowCrosspromoIcon>(*this,
                                      [this](const auto& event) { show_crosspromo_icon(event); });
    events.listen<ChangeCrosspromoIcon>(*this, [this](const auto&) { change_crosspromo_icon(); });
}

void IconButton::show_icon(bool no_bounce) {
    const Settings& settings = frame().mivora_settings;
    const bool allowed = settings.showAds || settings.force_show_crosspromo_icon;
    // With ads allowed but `show_crosspromo_icon` off, this is true and the call ends below.
    // `remote_config_event` calls again once the setting is on.
    can_be_visible_ = allowed && !settings.show_crosspromo_icon;
    if (!allowed || can_be_visible_) {
        return;
    }
    if (icons_.empty()) {
        load_icons();
        change_crosspromo_icon();
    } else {
        // The icon on show keeps its turn, and the new list is loaded at the next change.
        module_.log("Set to reload icons on icon change");
        reload_on_icon_change_ = true;
    }
    if (!std::exchange(visible, true) && !no_bounce) {
        pop_in(*this);
    }
}

void IconButton::change_icon_after(Millis delay) {
    auto_icon_change_ = after(delay, [this] { change_crosspromo_icon(); });
}

void IconButton::load_icons() {
    // `icons_` points to children of the layer, so both are emptied together.
    icons_layer_.remove_children();
    icons_.clear();
    for (const PromotedGame& game : module_.games()) {
        Group& picture = icons_layer_.add<Group>();
        const Size size{game.icon.size.width * icon_scale_, game.icon.size.height * icon_scale_};
        add_picture(picture, game.icon.drawn_file(), size, Directory::documents, &pictures_);
        // The sku is copied, since the module's list can be replaced while these icons are still
        // in use.
        on_tap(
            picture, [this] { return enabled_; },
            [this, app_sku = game.app_sku] { press(app_sku); });
        icons_.push_back({&picture, game.display_time});
    }
}

void IconButton::change_crosspromo_icon() {
    // The change may come from an event while a timer still runs. One icon or none sets no new
    // timer, so the old one is stopped here.
    auto_icon_change_.cancel();
    if (std::exchange(reload_on_icon_change_, false)) {
        module_.log("Change crosspromo icon - reload icons");
        load_icons();
    }
    if (icons_.empty()) {
        return;
    }
    const Icon& shown = icons_[module_.next_icon(icons_.size())];
    for (const Icon& icon : icons_) {
        icon.picture->visible = &icon == &shown;
    }
    if (icons_.size() > 1) {
        change_icon_after(shown.display_time);
    }
}

void IconButton::press(const std::string& app_sku) {
    enabled_ = false;
    frame().sounds.play_sound("button_sound");
    bounce(*this, tap_bounce([this, app_sku] { open_carousel(app_sku); }));
}

void IconButton::open_carousel(const std::string& app_sku) {
    // No icon changes behind the carousel, and the rotation starts again after it has closed.
    auto_icon_change_.cancel();
    module_.new_crosspromo(engine().stage, app_sku);
    frame().utils.analytics.logEvent("crosspromo_opened", {{"opened", true}});
    enabled_ = true;
    frame().runtime.events.dispatch(OnCrosspromoOpen{.mode = true});
}

void IconButton::remote_config_event() {
    const bool wanted = frame().mivora_settings.show_crosspromo_icon.is_true();
    if (wanted && !visible && can_be_visible_) {
        show_icon(false);
    } else if (!wanted && visible) {
        shrink_away(*this);
    }
}

void IconButton::show_crosspromo_icon(const ShowCrosspromoIcon& event) {
    // This hides the layer and leaves the button's own `visible` alone, so the rotation goes on
    // unseen.
    icons_layer_.visible = event.mode;
    if (visible && event.mode && event.bounce) {
        pop_in(*this);
    }
}

void IconButton::on_destroy() {
    module_.log("Destroying crosspromo button");
}

}  // namespace fornelo
