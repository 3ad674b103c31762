#pragma once

#include <functional>
#include <optional>

#include "engine/core/task.h"
#include "engine/display/easing.h"
#include "engine/time/timeline.h"

namespace fornelo {

/// A change of a display object over time, from wherever the object stands when the change begins.
/// One that names no property is a pause.
struct Tween {
    Millis time = 0;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> dx;  ///< A move by so much, in place of `x`.
    std::optional<double> dy;
    std::optional<double> scale;  ///< For each axis that has no target of its own.
    std::optional<double> x_scale;
    std::optional<double> y_scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Easing easing = Easing::linear;

    /// Called every frame with the eased progress from 0 to 1, to move what has no field here.
    std::function<void(double progress)> on_step;
    Callback on_complete;
};

enum class Repeat { once, forever };

}  // namespace fornelo
