#pragma once

#include <vector>

#include "engine/render/canvas.h"

namespace fornelo {

/// The corners of a convex shape, in order and in pixels.
using Outline = std::vector<Vec2>;

/// A box with rounded corners, as finely as its size on the target calls for.
Outline rounded_outline(const Box& box, double radius, const Transform& to_pixels);

/// Both draw with edges that fade out over one pixel.
void fill_outline(Canvas& canvas, const Outline& outline, Color color);
void stroke_outline(Canvas& canvas, const Outline& outline, double pixel_width, Color color);

}  // namespace fornelo
