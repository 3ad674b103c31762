/*
 * Turns the share of the time into the share of the way, with one formula for each curve; `linear`
 * falls through to `t` itself.
 */
#include "engine/display/easing.h"

#include <cmath>
#include <numbers>

namespace fornelo {
namespace {

/// A fall and three hops, each half as long and a quarter as high as the one before.
double bounce_out(double t) {
    constexpr double length_in_falls = 2.75;
    const double time = t * length_in_falls;
    if (time < 1) {
        return time * time;
    }
    double landed = 1;
    double half_hop = 0.5;
    // Steps to the hop that holds `time`. For t = 0.8, time is 2.2: one step gives landed = 2 and
    // half_hop = 0.25, and the result is 1 - 0.0625 + 0.0025 = 0.94. The second test stops at the
    // third hop, so t = 1 ends at 1.
    while (time > landed + 2 * half_hop && landed + 2 * half_hop < length_in_falls) {
        landed += 2 * half_hop;
        half_hop /= 2;
    }
    const double from_peak = time - landed - half_hop;
    return 1 - half_hop * half_hop + from_peak * from_peak;
}

}  // namespace

double ease(Easing easing, double t) {
    constexpr double quarter_turn = std::numbers::pi / 2;
    switch (easing) {
        case Easing::linear:
            break;
        case Easing::in_quad:
            return t * t;
        case Easing::out_quad:
            return t * (2 - t);
        case Easing::in_sine:
            return 1 - std::cos(t * quarter_turn);
        case Easing::out_sine:
            return std::sin(t * quarter_turn);
        case Easing::in_out_sine:
            return (1 - std::cos(t * 2 * quarter_turn)) / 2;
        case Easing::out_bounce:
            return bounce_out(t);
    }
    return t;
}

}  // namespace fornelo
