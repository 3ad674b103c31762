#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/render/transform.h"

namespace fornelo {

/// Collects what is drawn into a draw list of few batches. It leaves out what lies off the target
/// or under an opaque picture. Coordinates are pixels of the target.
class Canvas {
public:
    /// A corner of a plain triangle.
    struct Corner {
        Vec2 position;
        Color color;
    };

    /// Empties the list and draws into it.
    Canvas(DrawList& list, PixelSize target);

    /// Draws the part `uv` (0 to 1) of a texture, tinted. Nothing is drawn for a null texture.
    void picture(const Quad& quad, Texture* texture, const Box& uv = {0, 0, 1, 1}, Color tint = {},
                 Blend blend = Blend::normal);

    /// A quad of one colour, with hard edges.
    void solid(const Quad& quad, Color color);

    /// Three corners a triangle.
    void triangles(std::span<const Corner> corners);

    /// Nothing is drawn outside it.
    const Box& clip() const { return clip_; }
    void set_clip(const Box& clip);

private:
    void quad(const Quad& quad, const TextureRegion& region, const Box& uv, Color tint,
              Blend blend);
    void drop_batches_under(const Box& cover);

    /// Makes the last batch one that takes these vertices; false when they would not be seen.
    bool extend_batch(TextureId texture, Blend blend, const Box& bounds, std::size_t vertex_count);

    DrawList& list_;
    Box target_;
    Box clip_;
};

/// The map that stretches an area over a whole target.
Transform fit(const Box& area, PixelSize target);

/// Where and how strongly an object is drawn: its parents' placement and alpha with its own.
struct Pen {
    Transform to_pixels;
    double alpha = 1;

    Color faded(Color color) const { return {color.r, color.g, color.b, color.a * alpha}; }
};

}  // namespace fornelo
