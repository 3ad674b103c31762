#pragma once

#include <string>
#include <vector>

#include "engine/display/display_object.h"

namespace fornelo {

/// A scale animation in steps. The scales are absolute, not factors of the resting scale.
struct Bounce {
    /// A bounce replaces whatever runs on the object under the same name.
    std::string name = "bounce";
    std::vector<Millis> times;
    std::vector<double> scales;
    std::vector<double> scales_x;  ///< Each takes the place of `scales` for its axis.
    std::vector<double> scales_y;
    std::optional<double> start_scale_x;
    std::optional<double> start_scale_y;
    double flipped = 1;  ///< A factor of every x scale.
    bool loop = false;
    bool x_fixed = false;
    bool y_fixed = false;
    std::vector<Easing> easings;
    std::vector<Callback> step_callbacks;  ///< At the end of each step but the last.
    Callback callback;                     ///< In the frame after the last step.
};

struct BounceStop {
    std::string name = "bounce";
    double end_scale_x = 1;
    double end_scale_y = 1;
    Callback callback;  ///< In the next frame.
};

/// Makes the object visible and starts the bounce. Lists that are empty or of unequal length
/// change nothing; a debug build says so in its log.
void bounce(DisplayObject& object, const Bounce& options);

/// Ends a bounce without its callbacks, and sets the scale whether or not one ran.
void stop_bounce(DisplayObject& object, const BounceStop& options = {});

/// The answer of a button to a press. Its action is the callback.
Bounce press_bounce(Callback callback, std::string name = "bounce");

/// Grows an object from nothing.
Bounce pop_in_bounce();

}  // namespace fornelo
