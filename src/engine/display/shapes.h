#pragma once

#include "engine/display/display_object.h"

namespace fornelo {

/// A line along a shape's edge, half inside and half outside.
struct Stroke {
    double width = 0;
    Color color;
};

class Rect : public DisplayObject {
public:
    struct Options {
        Size size;
        Vec2 position;
        Vec2 anchor = anchors::centre;
        Color fill;
        Stroke stroke;
        double corner_radius = 0;
    };

    Rect(Parent parent, const Options& options);

    std::optional<Box> local_bounds() const override { return anchored(size); }

    Size size;
    Color fill;
    Stroke stroke;
    double corner_radius;

    /// Displaces each corner of a rectangle without rounding when it is drawn; its bounds stay.
    Quad corner_offsets{};

protected:
    void draw(Canvas& canvas, const Pen& pen) override;
};

class Circle : public DisplayObject {
public:
    struct Options {
        double radius = 0;
        Vec2 position;
        Color fill;
        Stroke stroke;
    };

    Circle(Parent parent, const Options& options);

    std::optional<Box> local_bounds() const override { return anchored({2 * radius, 2 * radius}); }

    double radius;
    Color fill;
    Stroke stroke;

protected:
    void draw(Canvas& canvas, const Pen& pen) override;
};

/// A straight line with flat ends. Its position is its start.
class Line : public DisplayObject {
public:
    Line(Parent parent, Vec2 from, Vec2 to, Stroke stroke);

    std::optional<Box> local_bounds() const override { return bounds_of(corners()); }

    Stroke stroke;

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    Quad corners() const;

    Vec2 end_;
};

}  // namespace fornelo
