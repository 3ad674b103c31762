/*
 * Switches between two pictures in one place and keeps no separate flag: the visibility of the
 * on-picture is the state, and show() sets both pictures together.
 */
#include "toolkit/toggle.h"

namespace fornelo {

Toggle::Toggle(Parent parent, const Options& options)
    : Group(parent, options.position),
      on_face_(add<Image>({.file = options.on, .size = options.size})),
      off_face_(add<Image>({.file = options.off, .size = options.size})) {
    show(options.state);
    on_touch([this, callback = options.callback](const TouchEvent& touch) {
        if (touch.began()) {
            // Flips first, so that the callback reads the new state().
            show(!state());
            if (callback) {
                callback(*this);
            }
        }
        return false;
    });
}

void Toggle::show(bool state) {
    on_face_.visible = state;
    off_face_.visible = !state;
}

}  // namespace fornelo
