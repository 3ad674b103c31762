#pragma once

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "toolkit/lib_object.h"

namespace fornelo {

/// A button of a popup. It is lit while a finger that began on it stays near its centre.
class PopupButton : public Group {
public:
    /// `image` is the name of its two faces, without "_active.png" and ".png".
    PopupButton(Parent parent, const std::string& image, Vec2 position);

    void activate(bool on) { front_.alpha = on ? 0 : 1; }

    /// Follows a touch; true when that touch has just pressed the button.
    bool is_pressed_by(const TouchEvent& touch);

private:
    Image& back_;
    Image& front_;
};

/// A frame over a dimmed screen, at the screen's centre. It takes every touch.
class Popup : public ManagedObject {
public:
    /// The owner calls it for the back key.
    virtual void onBackButtonPressed() = 0;

protected:
    Popup(Parent parent, const Frame& frame);

    /// Dims the screen and shows the frame. A tap beside the frame calls `on_backdrop`.
    void add_frame(const std::string& image, Size size, Callback on_backdrop = {});

    /// A press plays the button sound and bounces the button; then the action runs.
    PopupButton& add_button(const std::string& image, Vec2 position, Callback action);

    /// True while a press plays out. The popup ignores all touches meanwhile.
    bool is_touch() const { return is_touch_; }

    Group& back = add_layer("back");
    Group& front = add_layer("front");
    Handle<Rect> black;

private:
    void press(PopupButton& button, const Callback& action);

    bool is_touch_ = false;
};

/// A small popup with X and OK. A tap beside it counts as X.
class Question : public Popup {
public:
    using Answer = std::function<void(bool yes)>;

protected:
    Question(Parent parent, const Frame& frame, const Answer& answer);

    Handle<PopupButton> cancel_button;
};

}  // namespace fornelo
