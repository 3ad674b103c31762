#pragma once

#include "engine/core/errors.h"
#include "engine/display/display_object.h"

namespace fornelo {

/// Carries the one finger to the display tree: to the object with the focus, or else to everything
/// under it, topmost first and each group after its children, until a listener consumes it. Past
/// its beginning, a touch goes only to the objects that were offered that beginning, so nothing
/// acts on the end of a touch that it never saw begin.
class Touches {
public:
    Touches(DisplayObject& root, Errors& errors) : root_(root), errors_(errors) {}

    /// The host's word on the finger. A move or an end without a beginning is dropped.
    void send(TouchEvent::Phase phase, Vec2 position);

    /// Ends the touch under way, if there is one, as cancelled; the rest of it is dropped. Whatever
    /// opens over the game calls this, even from inside the beginning that opened it.
    void cancel();

    /// A made-up touch on one object. A real touch under way keeps its focus.
    void tap(DisplayObject& target);

    Handle<DisplayObject> focus;

private:
    void deliver(const TouchEvent& touch);
    bool was_offered_beginning(const DisplayObject& object) const;

    DisplayObject& root_;
    Errors& errors_;
    std::optional<TouchEvent> finger_;
    std::vector<Handle<DisplayObject>> offered_beginning_;
};

}  // namespace fornelo
