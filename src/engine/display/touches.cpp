/*
 * Turns the host's reports on one finger into touch events for display objects. send keeps the
 * touch under way in finger_ and hands each event to deliver, which picks the focused object or
 * walks the hits. The focus and the list of offered objects last for one touch and are emptied at
 * its beginning and end.
 */
#include "engine/display/touches.h"

#include <algorithm>
#include <utility>

namespace fornelo {

using Phase = TouchEvent::Phase;

void Touches::send(Phase phase, Vec2 position) {
    if (phase == Phase::began) {
        cancel();
        focus = {};
        offered_beginning_.clear();
    } else if (!finger_) {
        return;
    }
    const TouchEvent touch{phase, position, finger_ ? finger_->start : position};
    // Set before delivery, so a listener that calls cancel during a beginning finds a touch to
    // cancel, and one that calls it during an end finds none.
    finger_ = touch.is_over() ? std::nullopt : std::optional(touch);
    errors_.guard("touch listener", [&] { deliver(touch); });
    if (touch.is_over()) {
        focus = {};
        offered_beginning_.clear();
    }
}

void Touches::cancel() {
    if (finger_) {
        send(Phase::cancelled, finger_->position);
    }
}

void Touches::tap(DisplayObject& target) {
    // Taken away for the while, so that a focus set during the made-up touch does not replace the
    // real one.
    const Handle<DisplayObject> real_focus = std::exchange(focus, {});
    const Vec2 centre = target.content_bounds().centre();
    target.send({Phase::began, centre, centre});
    target.send({Phase::ended, centre, centre});
    // Unless the made-up touch has opened something that ended the real one.
    if (finger_) {
        focus = real_focus;
    }
}

void Touches::deliver(const TouchEvent& touch) {
    if (focus) {
        focus->send(touch);
        return;
    }
    std::vector<Handle<DisplayObject>> hits;
    root_.collect_hits_in_parent(touch.position, hits);
    for (const auto& hit : hits) {
        // An earlier listener may have destroyed this object.
        if (!hit) {
            continue;
        }
        if (touch.began()) {
            offered_beginning_.push_back(hit);
        } else if (!was_offered_beginning(*hit)) {
            continue;
        }
        // A listener may have cancelled the touch under way.
        if (hit->send(touch) || (!touch.is_over() && !finger_)) {
            return;
        }
    }
}

bool Touches::was_offered_beginning(const DisplayObject& object) const {
    return std::ranges::any_of(offered_beginning_, [&](const Handle<DisplayObject>& offered) {
        return offered.get() == &object;
    });
}

}  // namespace fornelo
