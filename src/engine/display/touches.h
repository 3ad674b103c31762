#pragma once

#include "engine/core/errors.h"
#include "engine/display/display_object.h"

namespace fornelo {

/// Carries the one finger to the display tree: to the object with the focus, or else to everything
/// under it, topmost first and each group after its children, until a listener consumes it.
class Touches {
public:
    Touches(DisplayObject& root, Errors& errors) : root_(root), errors_(errors) {}

    /// The host's word on the finger. A move or an end without a beginning is dropped.
    void send(TouchEvent::Phase phase, Vec2 position);

    /// Ends the touch under way, if there is one, as cancelled.
    void cancel();

    /// A made-up touch on one object. A real touch under way keeps its focus.
    void tap(DisplayObject& target);

    Handle<DisplayObject> focus;

private:
    void deliver(const TouchEvent& touch);

    DisplayObject& root_;
    Errors& errors_;
    std::optional<TouchEvent> finger_;
};

}  // namespace fornelo
