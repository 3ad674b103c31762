/*
 * Small geometry helpers for points and angles on the screen.
 */
#include "frame/mathlib.h"

#include <cmath>
#include <numbers>

namespace fornelo {
namespace {

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

double lengthOf(Vec2 a, Vec2 b) {
    return std::sqrt(dot(b - a, b - a));
}

double convertDegreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double angleOfPoint(Vec2 offset) {
    const double degrees = std::atan2(offset.y, offset.x) * 180 / std::numbers::pi;
    // atan2 gives -180 to 180, so the offset (0, -1) yields -90 and becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

double angleBetweenPoints(Vec2 a, Vec2 b) {
    return angleOfPoint(b - a);
}

Vec2 GetClosestPoint(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 along = b - a;
    const double squared_length = dot(along, along);
    // Equal ends would cause a division by zero below.
    if (squared_length == 0) {
        return b;
    }
    // With a (0, 0), b (10, 0) and p (14, 3) the fraction 140 / 100 is cut to 1, which gives b.
    return a + along * clamp(dot(p - a, along) / squared_length, 0, 1);
}

}  // namespace fornelo
