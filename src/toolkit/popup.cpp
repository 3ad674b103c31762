/*
 * Builds popups from a dimming backdrop, a frame picture and two-faced buttons, and turns touches
 * into answers. Buttons and backdrop share is_touch_: a press sets it, so no second press or
 * backdrop tap counts until the bounce has ended and the action is about to run. Question leads
 * its two buttons and its backdrop to one yes-or-no callback.
 */
#include "toolkit/popup.h"

#include "engine/engine.h"
#include "frame/mathlib.h"
#include "toolkit/ui_effects.h"

namespace fornelo {
namespace {

constexpr Size button_size{55, 50};
constexpr Color backdrop_color = Color::black(0.4);

}  // namespace

PopupButton::PopupButton(Parent parent, const std::string& image, Vec2 position)
    : Group(parent, position),
      back_(add<Image>(image + "_active.png", button_size)),
      front_(add<Image>(image + ".png", button_size)) {}

bool PopupButton::is_pressed_by(const TouchEvent& touch) {
    if (touch.began()) {
        take_focus();
        activate(true);
        return false;
    }
    if (!has_focus()) {
        return false;
    }
    // Read before activate() below, which turns the light off when the touch ends. The press thus
    // counts by the last move: a finger that slid 30 units from the centre, beyond half the width
    // of 55, presses nothing when it is lifted.
    const bool was_lit = front_.alpha == 0;
    activate(touch.moved() && lengthOf(to_content({}), touch.position) < back_.size.width / 2);
    return touch.ended() && was_lit;
}

Popup::Popup(Parent parent, const Frame& frame) : ManagedObject(parent, frame) {
    // A finger that was on a button below would otherwise be lifted there, under the popup.
    engine().touches.cancel();
    set_position(Screen::centre);
}

void Popup::add_frame(const std::string& image, Size size, Callback on_backdrop) {
    black = back.add<Rect>({.size = frame().layout.visible.size(), .fill = backdrop_color});
    black->on_touch([this, on_backdrop = std::move(on_backdrop)](const TouchEvent& touch) {
        if (is_touch_ || !on_backdrop) {
            return true;
        }
        // The focus ties the end of the tap to its beginning: a finger that began elsewhere and is
        // lifted over the backdrop does not count.
        if (touch.began()) {
            black->take_focus();
        } else if (touch.ended() && black->has_focus()) {
            on_backdrop();
        }
        return true;
    });
    back.add<Image>(image, size).swallow_touches();
}

PopupButton& Popup::add_button(const std::string& image, Vec2 position, Callback action) {
    auto& button = front.add<PopupButton>(image, position);
    button.on_touch([this, &button, action = std::move(action)](const TouchEvent& touch) {
        if (is_touch_) {
            button.activate(false);
        } else if (button.is_pressed_by(touch)) {
            press(button, action);
        }
        return true;
    });
    return button;
}

void Popup::press(PopupButton& button, const Callback& action) {
    is_touch_ = true;
    frame().sounds.play_sound("button_sound");
    bounce(button, press_bounce([this, action] {
               // Cleared before the action, which may destroy this popup, as the answer of a
               // RateDialog does.
               is_touch_ = false;
               action();
           }));
}

Question::Question(Parent parent, const Frame& frame, const Answer& answer) : Popup(parent, frame) {
    // The lambdas hold copies of the answer, as they outlive the constructor's parameter.
    const auto say_no = [answer] { answer(false); };
    add_frame("pop_up_small.png", {277, 195}, say_no);
    cancel_button = add_button("button_x", {-40, 50}, say_no);
    add_button("button_ok", {40, 50}, [answer] { answer(true); });
}

}  // namespace fornelo
