/*
 * Tests one piece against a swipe step, by a slow path that stores where the finger entered and,
 * while nothing is stored, by a fast path for a long step that ends out of reach.
 */
#include "kitchen/slicer/cut_rule.h"

#include <cmath>

#include "engine/render/transform.h"
#include "frame/mathlib.h"

namespace fornelo::game_slicer {
namespace {

constexpr double fast_step = 50;

}  // namespace

std::optional<Cut> CutRule::check_slice(const SwipeStep& step, Vec2 position, double rotation) {
    if (startcoords_ || lengthOf(position, step.to) <= reach_) {
        return check_slow_cut(step.to, position, rotation);
    }
    if (step.fast_cut_point) {
        return check_fast_cut(*step.fast_cut_point, step.to, position);
    }
    return std::nullopt;
}

std::optional<Cut> CutRule::check_slow_cut(Vec2 finger, Vec2 position, double rotation) {
    const Vec2 local = Transform::of(position, rotation).inverse(finger);
    startcoords_ = startcoords_.value_or(local);
    if (lengthOf(*startcoords_, local) <= reach_) {
        return std::nullopt;
    }
    // The angle is measured in the piece's frame; adding its rotation turns it back to the
    // screen's.
    return Cut{.direction = rotation + angleBetweenPoints(*startcoords_, local), .fast = false};
}

std::optional<Cut> CutRule::check_fast_cut(Vec2 from, Vec2 to, Vec2 position) const {
    if (lengthOf(from, to) <= fast_step ||
        lengthOf(GetClosestPoint(from, to, position), position) > reach_) {
        return std::nullopt;
    }
    return Cut{.direction = angleBetweenPoints(from, to), .fast = true};
}

// A seam looks the same after half a turn, so the remainder by 180 keeps the turn within 90
// degrees either way: direction 0 and rotation 200 give 200 + 70 = 270, not 90.
double rotation_along_cut(double direction, double rotation) {
    return rotation + std::remainder(direction + 90 - rotation, 180);
}

}  // namespace fornelo::game_slicer
