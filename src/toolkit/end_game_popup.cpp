/*
 * Builds the popup after a delay and then brings in its OK button. With or without an interstitial
 * the way leads through InterstitialClose to show_game_over_buttons, and a timer gets there too if
 * no close arrives. A tap on OK, or the back key that taps it, ends in finish.
 */
#include "toolkit/end_game_popup.h"

#include "frame/ad_events.h"
#include "toolkit/ui_effects.h"

namespace fornelo {
namespace {

constexpr auto frame_image = "pop_up_big.png";
constexpr Size frame_size{277, 270};
constexpr auto hook_name = "minigame_finished";
constexpr Millis interstitial_delay = 1000;
constexpr Millis longest_wait_for_ok = 6000;

}  // namespace

EndGamePopup::EndGamePopup(Parent parent, const Frame& frame, Ads& lib_ads, Callback callback,
                           Millis delay)
    : Popup(parent, frame), lib_ads_(lib_ads), callback_(std::move(callback)) {
    // Until this runs button_ is empty, and the back key does nothing.
    after(delay, [this] { create(); });
}

void EndGamePopup::create() {
    const bool hide_texts = frame().mivora_settings.hide_texts.is_true();
    add_frame(frame_image, frame_size);
    if (hide_texts) {
        cover_title_area();
    } else {
        front.add<Image>(
            {.file = "title_finished.png", .size = Size{160, 30}, .position = {0, -85}});
    }
    // Without the title the cup sits 25 units higher, at -20 instead of 5.
    front.add<Image>({.file = "game_cup.png",
                      .size = Size{110, 110},
                      .position = {0, hide_texts ? -20.0 : 5.0}});
    button_ = add_button("button_ok", {0, 85}, [this] { finish(); });

    EventBus& events = frame().runtime.events;
    // Has to listen before the dispatch below, which is what brings in OK when no ad is due.
    events.listen<InterstitialClose>(*this, [this](const auto&) { show_game_over_buttons(); });
    if (lib_ads_.check_will_show_interstitial(hook_name)) {
        wait_for_interstitial();
    } else {
        // It goes out on the shared bus, so whatever else listens for this event hears it although
        // no ad was shown.
        events.dispatch(InterstitialClose{});
    }
}

void EndGamePopup::cover_title_area() {
    auto& frame_over = back.add<Image>({.file = frame_image,
                                        .size = Size{frame_size.width, frame_size.height / 2},
                                        .anchor = anchors::bottom_centre});
    // The frame's lower half, upside down.
    frame_over.fill = {.scale = {1, -2}, .offset = {0, 0.25}};
}

void EndGamePopup::wait_for_interstitial() {
    button_->visible = false;
    // The result is not looked at: if no ad starts, no close follows, and OK comes with the
    // timeout, five seconds after this attempt.
    after(interstitial_delay, [this] { lib_ads_.show_interstitial(hook_name); });
    give_up_waiting_ = after(longest_wait_for_ok, [this] { show_game_over_buttons(); });
}

void EndGamePopup::show_game_over_buttons() {
    // Once the ad has closed, the timeout must not bounce the button a second time.
    give_up_waiting_.cancel();
    // A pop-in would replace the bounce of a press, and the press would never complete.
    if (!is_touch()) {
        bounce(*button_, pop_in_bounce());
    }
}

void EndGamePopup::onBackButtonPressed() {
    if (button_) {
        button_->tap();
    }
}

void EndGamePopup::finish() {
    if (callback_) {
        callback_();
    }
    destroy();
}

}  // namespace fornelo
