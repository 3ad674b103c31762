#pragma once

#include <cstddef>

#include "engine/display/touch_event.h"
#include "engine/time/timeline.h"

namespace fornelo {

/// Pages side by side on a ring, so that the first follows the last. An x is a page's distance from
/// the centre of the screen.
class PageRing {
public:
    /// `count` is at least 1.
    PageRing(std::size_t count, double page_width, std::size_t centred_page);

    /// Each page lies on that side of the centre where it is nearer.
    double x_of(std::size_t page) const;

    /// The page that is nearest to the centre.
    std::size_t middle_page() const;

    /// Turns the ring until that page lies at `x`.
    void place(std::size_t page, double x);
    void move_by(double dx) { first_x_ += dx; }

    /// Whether a touch that is over after this time was a flick towards the next page on its way.
    bool is_swipe(const TouchEvent& touch, Millis elapsed) const;

private:
    std::size_t count_;
    double page_width_;
    double first_x_ = 0;
};

}  // namespace fornelo
