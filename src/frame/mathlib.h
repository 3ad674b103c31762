#pragma once

#include "engine/core/geometry.h"

namespace fornelo {

/// The distance between two points.
double lengthOf(Vec2 a, Vec2 b);

double convertDegreesToRadians(double degrees);

/// Degrees from 0 up to 360, clockwise on the screen: 0 points right and 90 down.
double angleOfPoint(Vec2 offset);

/// The direction from a to b, as angleOfPoint.
double angleBetweenPoints(Vec2 a, Vec2 b);

/// The point of the segment from a to b that lies closest to p.
Vec2 GetClosestPoint(Vec2 a, Vec2 b, Vec2 p);

/// Unlike std::clamp, it allows `low` above `high`; the lower bound is tested first.
constexpr double clamp(double value, double low, double high) {
    return value < low ? low : std::min(value, high);
}

/// A colour from components of 0 to 255; those left out are full.
constexpr Color rgb2float(int r = 255, int g = 255, int b = 255, int a = 255) {
    return Color::from_bytes(r, g, b, a);
}

}  // namespace fornelo
