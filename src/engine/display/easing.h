#pragma once

namespace fornelo {

/// "In" starts slowly, "out" ends slowly.
enum class Easing { linear, in_quad, out_quad, in_sine, out_sine, in_out_sine, out_bounce };

/// The share of the way that is done when the share `t` of the time has passed.
double ease(Easing easing, double t);

}  // namespace fornelo
