#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace fornelo::game_slicer {

/// One move of the finger.
struct SwipeStep {
    Vec2 to;

    /// The move point before; absent when this step may not make a fast cut.
    std::optional<Vec2> fast_cut_point;
};

struct Cut {
    double direction;  ///< Of the swipe on the screen, in degrees: 0 is right and 90 down.
    bool fast;         ///< Made by one long step, not by moves within reach.
};

/// Decides when the finger has cut one piece: when it has moved by more than the reach, as the
/// piece sees it, since it first came within reach, or when one long step passes within reach.
class CutRule {
public:
    explicit CutRule(double reach) : reach_(reach) {}

    std::optional<Cut> check_slice(const SwipeStep& step, Vec2 position, double rotation);

private:
    std::optional<Cut> check_slow_cut(Vec2 finger, Vec2 position, double rotation);
    std::optional<Cut> check_fast_cut(Vec2 from, Vec2 to, Vec2 position) const;

    double reach_;
    std::optional<Vec2> startcoords_;  ///< In the piece's own frame.
};

/// The rotation that lays an upright seam along the swipe, and turns the item least to get there.
double rotation_along_cut(double direction, double rotation);

}  // namespace fornelo::game_slicer
