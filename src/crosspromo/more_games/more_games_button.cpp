/*
 * Shows a button in the menu's corner that follows the remote setting, carries a badge for new
 * games and opens the list when tapped. Touches go through focus: a finger that lands while the
 * button is enabled holds it until it lifts, and only a lift inside counts as a press. Two events
 * from the bus drive the visibility and the badge.
 */
#include "crosspromo/more_games/more_games_button.h"

#include <utility>

#include "crosspromo/effects.h"
#include "crosspromo/more_games/games_store.h"
#include "services/lib_remote_config.h"

namespace fornelo {
namespace {

constexpr Size button_size{88, 83};
constexpr Size badge_size{25, 25};
constexpr Vec2 badge_position{35, -12};

Vec2 corner_position(const Layout& layout) {
    constexpr double overhang = 12;
    const double margin = orientation_of(layout) == Orientation::portrait ? 5 : 10;
    // With the right edge at 320 and the bottom at 480 in portrait, the centre is at 271 and
    // 450.5, so the lowest 12 units hang below the screen.
    return {layout.visible.right - button_size.width / 2 - margin,
            layout.visible.bottom - button_size.height / 2 + overhang};
}

}  // namespace

MoreGamesButton::MoreGamesButton(Parent parent, const Frame& frame, Logger log, Actions actions)
    : ManagedObject(parent, frame),
      log_(std::move(log)),
      actions_(std::move(actions)),
      button_(add<Image>("cross_v3/more_mivora_games.png", button_size)),
      exclamation_(add<Image>("cross_v3/new_mini.png", badge_size, badge_position)) {
    log_("Creating crosspromo button");
    set_position(corner_position(frame.layout));
    visible = frame.mivora_settings.more_mivora_games.is_true();
    exclamation_.visible = false;
    on_touch([this](const TouchEvent& event) { return touch(event); });

    EventBus& events = frame.runtime.events;
    events.listen<RemoteConfigEvent>(*this, [this](const auto&) { remote_config_event(); });
    events.listen<NewCrosspromoApps>(
        *this, [this](const auto& event) { exclamation_.visible = event.status; });
}

bool MoreGamesButton::touch(const TouchEvent& event) {
    if (enabled_ && event.began()) {
        take_focus();
    }
    if (!has_focus()) {
        return true;
    }
    // Measured at rest, or a finger on the rim would lose the button as it shrinks.
    const bool inside =
        Box::around(position(), button_.size).contains(parent()->to_local(event.position));
    set_active(inside && !event.is_over());
    if (event.is_over()) {
        release_focus();
        if (inside && event.ended()) {
            press();
        }
    }
    return true;
}

void MoreGamesButton::set_active(bool on) {
    // The scale is set only when the state changes, not on every move of the finger. With feedback
    // off, the state is not even recorded.
    if (touch_feedback_enabled && std::exchange(touch_active_, on) != on) {
        set_scale(on ? touch_feedback_scale : 1);
    }
}

void MoreGamesButton::press() {
    // The button stays disabled until its bounce has ended, so a quick second tap cannot open the
    // list twice.
    enabled_ = false;
    frame().sounds.play_sound("button_sound");
    bounce(*this, press_bounce([this] {
        enabled_ = true;
        actions_.on_open();
    }));
}

void MoreGamesButton::remote_config_event() {
    const bool wanted = frame().mivora_settings.more_mivora_games.is_true();
    // An event that agrees with what is shown does nothing.
    if (wanted && !visible) {
        pop_in(*this);
        actions_.on_appear();
    } else if (!wanted && visible) {
        shrink_away(*this);
    }
}

void MoreGamesButton::on_destroy() {
    log_("Destroying crosspromo button");
}

}  // namespace fornelo
