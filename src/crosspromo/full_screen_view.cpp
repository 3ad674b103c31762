/*
 * Runs a full-screen view from its fade-in to its destruction. `open_` turns true when the fade-in
 * ends and false when closing starts, and `busy_` covers a button's bounce. A tap on the close
 * button reaches `close` through `play_press`, while the back key calls it directly, even during a
 * fade or a bounce.
 */
#include "crosspromo/full_screen_view.h"

#include "crosspromo/effects.h"
#include "engine/engine.h"

namespace fornelo {

FullScreenView::FullScreenView(Parent parent, const Frame& frame, Logger log)
    : ManagedObject(parent, frame),
      log_(std::move(log)),
      pictures_(engine().textures, engine().screen, [this](const std::string& file) {
          log_("{} left out: the view holds all the pictures it may", file);
      }) {
    constexpr double barely_there = 0.01;
    log_("Creating crosspromo");
    frame.overlays.open(*this, [this](const KeyEvent& event) { key(event); });
    swallow_touches();
    alpha = barely_there;
    fade_to(1, [this] { open_ = true; });
}

void FullScreenView::close_by(DisplayObject& button, Bounce press) {
    keep_clear_of_notice(button);
    press.callback = [this] { close(); };
    on_tap(
        button, [this] { return enabled(); },
        [this, &button, press] { play_press(button, press); });
}

void FullScreenView::keep_clear_of_notice(DisplayObject& button) {
    // This is taken as the resting place for good, so the button must be in position before
    // `close_by` is called.
    const Vec2 rest = button.position();
    const auto place = [&button, &overlays = frame().overlays, rest] {
        // The shift is measured from the resting place. Measured where the button is already
        // clear, it would be none and put the button back under the notice.
        button.set_position(rest);
        // The view is never scaled: a shift on the screen is one in the view.
        button.set_position(rest + overlays.clear_of_notice(button.content_bounds()));
    };
    place();
    frame().overlays.notice_moved.listen(button, place);
}

void FullScreenView::play_press(DisplayObject& button, Bounce press) {
    busy_ = true;
    frame().sounds.play_sound("button_sound");
    press.callback = [this, action = press.callback] {
        busy_ = false;
        // The back key may have started the closing during the bounce, and the action may itself
        // be `close`.
        if (open_) {
            action();
        }
    };
    bounce(button, press);
}

void FullScreenView::on_destroy() {
    log_("Destroying crosspromo");
}

void FullScreenView::key(const KeyEvent& event) {
    log_("key pressed - phase: {}, keyName: {}", to_string(event.phase), event.keyName);
    if (is_back_key_down(event, frame().device())) {
        close();
    }
}

void FullScreenView::fade_to(double target, Callback on_complete) {
    constexpr Millis time = 200;
    transition = tween({.time = time,
                        .alpha = target,
                        .easing = Easing::in_sine,
                        .on_complete = std::move(on_complete)});
}

void FullScreenView::close() {
    // The new fade takes the place of a fade-in that still runs, whose end would set `open_`
    // again.
    open_ = false;
    fade_to(0, [this] { destroy(); });
}

}  // namespace fornelo
