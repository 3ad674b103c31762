#pragma once

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/geometry.h"

namespace fornelo {

/// Four corners: top left, top right, bottom right, bottom left.
using Quad = std::array<Vec2, 4>;

constexpr Quad corners_of(const Box& box) {
    return {{{box.left, box.top},
             {box.right, box.top},
             {box.right, box.bottom},
             {box.left, box.bottom}}};
}

constexpr Box bounds_of(const Quad& quad) {
    Box bounds = Box::at(quad[0], {});
    for (const Vec2 corner : quad) {
        bounds = bounds.joined(Box::at(corner, {}));
    }
    return bounds;
}

constexpr Quad displaced(const Quad& quad, const Quad& offsets) {
    return {quad[0] + offsets[0], quad[1] + offsets[1], quad[2] + offsets[2], quad[3] + offsets[3]};
}

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Transform of(Vec2 position, double degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const double radians = degrees * std::numbers::pi / 180;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    Vec2 direction(Vec2 offset) const { return x_axis * offset.x + y_axis * offset.y; }
    Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    Quad operator()(const Quad& quad) const {
        return {(*this)(quad[0]), (*this)(quad[1]), (*this)(quad[2]), (*this)(quad[3])};
    }
    Box operator()(const Box& box) const { return bounds_of((*this)(corners_of(box))); }

    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.x_axis), direction(inner.y_axis), (*this)(inner.origin)};
    }

    /// The point that this map takes to `point`. It is no number when a scale is 0.
    Vec2 inverse(Vec2 point) const {
        const Vec2 offset = point - origin;
        const double determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
        return Vec2{offset.x * y_axis.y - offset.y * y_axis.x,
                    offset.y * x_axis.x - offset.x * x_axis.y} /
               determinant;
    }

    /// The larger of the two scales.
    double scale() const {
        return std::max(std::hypot(x_axis.x, x_axis.y), std::hypot(y_axis.x, y_axis.y));
    }
};

}  // namespace fornelo
