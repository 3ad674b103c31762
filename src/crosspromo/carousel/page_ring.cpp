/*
 * Keeps a row of pages closed into a ring by storing a single number, the unwrapped position of
 * page 0. The other positions follow from it, so placing one page moves them all.
 */
#include "crosspromo/carousel/page_ring.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "frame/mathlib.h"

namespace fornelo {

PageRing::PageRing(std::size_t count, double page_width, std::size_t centred_page)
    : count_(count), page_width_(page_width) {
    place(centred_page, 0);
}

double PageRing::x_of(std::size_t page) const {
    // Wraps to the nearest way round: with three pages of 480 and page 0 at 0, page 2 is at 960 -
    // 1440 = -480, just left of it.
    return std::remainder(first_x_ + double(page) * page_width_, double(count_) * page_width_);
}

std::size_t PageRing::middle_page() const {
    const auto distance = [this](std::size_t page) { return std::abs(x_of(page)); };
    // Needs at least one page; on a tie the lower index wins.
    return std::ranges::min(std::views::iota(std::size_t{0}, count_), {}, distance);
}

void PageRing::place(std::size_t page, double x) {
    first_x_ = x - double(page) * page_width_;
}

bool PageRing::is_swipe(const TouchEvent& touch, Millis elapsed) const {
    constexpr Millis max_time = 250;
    constexpr double min_distance = 15;
    constexpr double max_degrees = 30;

    const Vec2 way = touch.position - touch.start;
    const double distance = std::abs(way.x);
    const bool level = angleOfPoint({distance, std::abs(way.y)}) < max_degrees;
    // The middle page must lie on the side the finger moved to. Past half a width the neighbour is
    // in the middle, on the other side.
    const bool page_followed = x_of(middle_page()) * way.x > 0;
    return elapsed < max_time && distance > min_distance && distance < page_width_ / 2 && level &&
           page_followed;
}

}  // namespace fornelo
