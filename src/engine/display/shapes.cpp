/*
 * Draws rectangles, circles and lines by building their points in the object's own frame and
 * taking them to pixels at each draw, so a changed field shows the next time. The fill goes down
 * first and the stroke over it.
 */
#include "engine/display/shapes.h"

#include "engine/render/outline.h"

namespace fornelo {
namespace {

void draw_stroke(Canvas& canvas, const Pen& pen, const Outline& outline, const Stroke& stroke) {
    // The outline is in pixels already, so the width must be scaled to match: 2 at scale 3 is 6.
    stroke_outline(canvas, outline, stroke.width * pen.to_pixels.scale(), pen.faded(stroke.color));
}

void draw_shape(Canvas& canvas, const Pen& pen, const Outline& outline, Color fill,
                const Stroke& stroke) {
    fill_outline(canvas, outline, pen.faded(fill));
    draw_stroke(canvas, pen, outline, stroke);
}

}  // namespace

Rect::Rect(Parent parent, const Options& options)
    : DisplayObject(parent),
      size(options.size),
      fill(options.fill),
      stroke(options.stroke),
      corner_radius(options.corner_radius) {
    anchor = options.anchor;
    set_position(options.position);
}

void Rect::draw(Canvas& canvas, const Pen& pen) {
    // Corner offsets apply only to square corners, below.
    if (corner_radius > 0) {
        draw_shape(canvas, pen, rounded_outline(anchored(size), corner_radius, pen.to_pixels), fill,
                   stroke);
        return;
    }
    const Quad quad = pen.to_pixels(displaced(corners_of(anchored(size)), corner_offsets));
    const Outline outline(quad.begin(), quad.end());
    // Zero when the object's x axis stays level on the screen. A quarter turn takes the outline
    // path too.
    if (pen.to_pixels.x_axis.y != 0) {
        draw_shape(canvas, pen, outline, fill, stroke);
        return;
    }
    // An upright rectangle keeps hard edges, so that two of them meet without a seam.
    canvas.solid(quad, pen.faded(fill));
    draw_stroke(canvas, pen, outline, stroke);
}

Circle::Circle(Parent parent, const Options& options)
    : DisplayObject(parent), radius(options.radius), fill(options.fill), stroke(options.stroke) {
    set_position(options.position);
}

void Circle::draw(Canvas& canvas, const Pen& pen) {
    // The same rounding as a rectangle's, with the whole radius at each corner.
    draw_shape(canvas, pen, rounded_outline(*local_bounds(), radius, pen.to_pixels), fill, stroke);
}

Line::Line(Parent parent, Vec2 from, Vec2 to, Stroke stroke)
    : DisplayObject(parent), stroke(stroke), end_(to - from) {
    // The line starts at its position and keeps its end relative to that, so moving it moves both
    // ends.
    set_position(from);
}

Quad Line::corners() const {
    const double length = std::hypot(end_.x, end_.y);
    // Half the width, at right angles to the line: an end at (30, 40) with width 10 has length 50
    // and gives (4, -3), which is 5 long. A line without length would divide by zero, so it
    // shrinks to a point instead.
    const Vec2 side = length > 0 ? Vec2{end_.y, -end_.x} * (stroke.width / 2 / length) : Vec2{};
    return {side, end_ + side, end_ - side, -side};
}

void Line::draw(Canvas& canvas, const Pen& pen) {
    const Quad quad = pen.to_pixels(corners());
    fill_outline(canvas, Outline(quad.begin(), quad.end()), pen.faded(stroke.color));
}

}  // namespace fornelo
