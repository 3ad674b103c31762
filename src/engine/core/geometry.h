/*
 * Plain value types for positions, sizes, boxes and colours, whose operations return new values
 * and change nothing in place. A box is stored as its four edges and nothing forces them into
 * order, so a result may come out inverted; empty() is how a caller tells. Equality is exact, with
 * no tolerance for rounding.
 */
#pragma once

#include <algorithm>

namespace fornelo {

/// A point or an offset. x grows to the right and y downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// A rectangle along the axes.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box at(Vec2 top_left, Size size) {
        return {top_left.x, top_left.y, top_left.x + size.width, top_left.y + size.height};
    }
    static constexpr Box around(Vec2 centre, Size size) {
        // Centre (10, 10) and size 4 by 2 give the top left (8, 9), and so the bottom right (12,
        // 11).
        return at(centre - Vec2{size.width, size.height} / 2, size);
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Written as a negation so that a NaN edge makes the box empty as well. A box with no width is
    // empty too, though contains() still accepts the points on its line.
    constexpr bool empty() const { return !(left < right && top < bottom); }

    /// The point at these fractions of the width and the height.
    constexpr Vec2 point_at(Vec2 fraction) const {
        // Fractions are not clamped: (0.5, 0.5) is the centre, and an x of 1.5 lies half a width
        // beyond the right edge.
        return {left + width() * fraction.x, top + height() * fraction.y};
    }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    // A negative margin shrinks the box, and one beyond half its width inverts it: 0 to 10 grown
    // by -6 runs from 6 to 4.
    constexpr Box grown(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    // Empty boxes are not skipped: their edges stretch the result like any others.
    constexpr Box joined(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    // Boxes that lie apart give an inverted result, which empty() reports: 0 to 10 and 20 to 30
    // give left 20 and right 10.
    constexpr Box overlap(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const Box&) const = default;
};

/// Components from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    // Maps 0 to 0 and 255 to 1, so 51 becomes 0.2. Values outside that range are not clamped.
    static constexpr Color from_bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
    static constexpr Color white(double alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color black(double alpha = 1) { return {0, 0, 0, alpha}; }
    static constexpr Color clear() { return black(0); }
    bool operator==(const Color&) const = default;
};

}  // namespace fornelo
