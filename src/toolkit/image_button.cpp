/*
 * Follows a finger from press to lift, swaps the faces on the way and reports to the callbacks in
 * the options. A lift counts only inside the button and with the focus that the press took.
 */
#include "toolkit/image_button.h"

namespace fornelo {

ImageButton::ImageButton(Parent parent, Options options)
    : Group(parent, options.position),
      options_(std::move(options)),
      normal_face_(add<Image>(options_.defaultSrc, options_.size)) {
    if (options_.overSrc) {
        over_face_ = &add<Image>(*options_.overSrc, options_.over_size.value_or(options_.size));
    }
    show_pressed(false);
    listener_ = on_touch([this](const TouchEvent& event) { return touch(event); });
}

// A direct call reaches the plain callback alone: onEvent is not told, and multiClick is not used
// up.
void ImageButton::onRelease() const {
    if (options_.onRelease) {
        options_.onRelease();
    }
}

bool ImageButton::touch(const TouchEvent& event) {
    if (event.began()) {
        take_focus();
        press();
    } else if (has_focus()) {
        const bool inside = content_bounds().contains(event.position);
        // False once the finger lifts, which brings the normal face back. The focus is kept
        // outside, so sliding back in shows the pressed face again.
        show_pressed(inside && event.moved());
        if (inside && event.ended()) {
            release();
        }
    }
    return true;
}

void ImageButton::press() {
    show_pressed(true);
    if (options_.onEvent) {
        options_.onEvent(options_.id, Phase::press);
    } else if (options_.onPress) {
        options_.onPress();
    }
}

void ImageButton::release() {
    if (options_.onEvent) {
        options_.onEvent(options_.id, Phase::release);
        return;
    }
    // A button with onEvent has returned by now, so multiClick does not limit it.
    if (options_.onRelease && !options_.multiClick) {
        listener_.cancel();
    }
    onRelease();
}

void ImageButton::show_pressed(bool pressed) {
    if (over_face_) {
        over_face_->visible = pressed;
        normal_face_.visible = !pressed;
    }
}

}  // namespace fornelo
