/*
 * Turns quads and triangles into vertices and batches of a draw list, which the canvas borrows and
 * empties at the start. Each shape passes the same gate, which rejects what can't be seen and
 * either extends the last batch or opens a new one; only then are its vertices appended. A large
 * opaque quad first removes the batches that it hides. The order of the list is the order of
 * painting, so batches are only ever joined at its end.
 */
#include "engine/render/canvas.h"

namespace fornelo {
namespace {

// A pixel is drawn when its centre is covered.
constexpr double half_pixel = 0.5;

// Smaller opaque quads are blended like any other, so that they don't break a batch.
constexpr double min_share_of_cover = 0.25;

// The device's own clipping breaks down somewhere beyond this.
constexpr double max_coordinate = 1e7;

// Negative components and NaN fail the comparison and give 0; above 1 they are capped. The added
// half rounds: 0.5 becomes 128.
std::uint8_t to_byte(double component) {
    return component > 0 ? static_cast<std::uint8_t>(std::min(component, 1.0) * 255 + 0.5) : 0;
}

Pixel premultiplied(Color color) {
    const double alpha = std::min(color.a, 1.0);
    return {to_byte(color.r * alpha), to_byte(color.g * alpha), to_byte(color.b * alpha),
            to_byte(alpha)};
}

Vertex vertex(Vec2 position, Pixel color, Vec2 uv = {}) {
    return {float(position.x), float(position.y), color, float(uv.x), float(uv.y)};
}

bool encloses(const Box& outer, const Box& inner) {
    return outer.contains({inner.left, inner.top}) && outer.contains({inner.right, inner.bottom});
}

// The comparison is exact, and a quad turned by 90 degrees fails it too. Such a quad is merely
// blended in the normal way, so a false answer costs speed and not correctness.
bool is_upright(const Quad& quad) {
    return quad[0].y == quad[1].y && quad[2].y == quad[3].y && quad[0].x == quad[3].x &&
           quad[1].x == quad[2].x;
}

double area_of(const Box& box) {
    return box.empty() ? 0 : box.width() * box.height();
}

}  // namespace

// Scales first, then moves the scaled corner to 0. An area from 10 to 210 on a target 400 wide
// gets scale 2 and offset -20: 10 goes to 0 and 210 to 400. The area must have a width and a
// height, as both are divisors.
Transform fit(const Box& area, PixelSize target) {
    const Vec2 scale{target.width / area.width(), target.height / area.height()};
    return Transform::of({-area.left * scale.x, -area.top * scale.y}, 0, scale);
}

Canvas::Canvas(DrawList& list, PixelSize target)
    : list_(list), target_{0, 0, double(target.width), double(target.height)}, clip_(target_) {
    list_.vertices.clear();
    list_.batches.clear();
    list_.covers_target = false;
}

void Canvas::picture(const Quad& corners, Texture* texture, const Box& uv, Color tint,
                     Blend blend) {
    if (texture && texture->region().texture != TextureId::none) {
        quad(corners, texture->region(), uv, tint, blend);
    }
}

void Canvas::solid(const Quad& corners, Color color) {
    quad(corners, {.opaque = true}, {}, color, Blend::normal);
}

void Canvas::triangles(std::span<const Corner> corners) {
    // Reads the first corner unasked, so the span must not be empty.
    Box bounds = Box::at(corners.front().position, {});
    for (const Corner& corner : corners) {
        bounds = bounds.joined(Box::at(corner.position, {}));
    }
    if (extend_batch(TextureId::none, Blend::normal, bounds, corners.size())) {
        for (const Corner& corner : corners) {
            list_.vertices.push_back(vertex(corner.position, premultiplied(corner.color)));
        }
    }
}

void Canvas::set_clip(const Box& clip) {
    const Box inside = target_.overlap(clip);
    // Whole pixels, so that the clip cuts no pixel in two.
    clip_ = {std::round(inside.left), std::round(inside.top), std::round(inside.right),
             std::round(inside.bottom)};
}

void Canvas::quad(const Quad& corners, const TextureRegion& region, const Box& uv, Color tint,
                  Blend blend) {
    constexpr int two_triangles[] = {0, 1, 2, 0, 2, 3};
    const Pixel color = premultiplied(tint);
    if (color.a == 0) {
        return;
    }
    const Box bounds = bounds_of(corners);
    // The bounds stand for the quad's shape only when it is upright; a tilted one leaves their
    // corners bare. On a target of 1000 by 800, at least 200,000 square pixels must be seen.
    if (region.opaque && color.a == 255 && blend == Blend::normal && is_upright(corners) &&
        area_of(bounds.overlap(clip_)) >= min_share_of_cover * area_of(target_)) {
        // Comes before the quad's own vertices, since it shortens the list. A quad from 0.4 to
        // 99.6 covers the centres of pixels 0 to 99, yet encloses the edges 0 and 100 only once
        // grown by half a pixel.
        drop_batches_under(bounds.grown(half_pixel).overlap(clip_));
        blend = Blend::replace;
    }
    if (!extend_batch(region.texture, blend, bounds, std::size(two_triangles))) {
        return;
    }
    const Quad uv_corners = corners_of(uv);
    for (const int corner : two_triangles) {
        // A region may be part of a shared page, where coordinates beyond 0 to 1 would show its
        // neighbours.
        const Vec2 inside{std::clamp(uv_corners[corner].x, 0.0, 1.0),
                          std::clamp(uv_corners[corner].y, 0.0, 1.0)};
        list_.vertices.push_back(vertex(corners[corner], color, region.uv.point_at(inside)));
    }
}

void Canvas::drop_batches_under(const Box& cover) {
    std::erase_if(list_.batches, [&](const Batch& batch) { return encloses(cover, batch.bounds); });
    // Cuts the vertices back to the end of the last batch left, where the next ones must follow
    // on. Vertices of a batch dropped from the middle stay unused, because removing them would
    // shift `first_vertex` of the later batches.
    list_.vertices.resize(list_.batches.empty() ? 0
                                                : list_.batches.back().first_vertex +
                                                      list_.batches.back().vertex_count);
    list_.covers_target = list_.covers_target || encloses(cover, target_);
}

// After true, the caller must append exactly `vertex_count` vertices, as the batch counts them
// already.
bool Canvas::extend_batch(TextureId texture, Blend blend, const Box& bounds,
                          std::size_t vertex_count) {
    const Box seen = bounds.overlap(clip_);
    if (seen.empty() || !encloses(target_.grown(max_coordinate), bounds)) {
        return false;
    }
    auto& batches = list_.batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
        batches.back().clip != clip_) {
        batches.push_back({texture, blend, clip_, seen, list_.vertices.size(), 0});
    }
    batches.back().bounds = batches.back().bounds.joined(seen);
    batches.back().vertex_count += vertex_count;
    return true;
}

}  // namespace fornelo
