/*
 * Builds rounded boxes as lists of corners, and fills or strokes such lists with soft edges.
 * Softness comes from geometry: copies of the outline, moved in or out along the mitres, are
 * joined by bands whose colour fades to zero alpha. All triangles of a shape go to the canvas in
 * one call.
 */
#include "engine/render/outline.h"

namespace fornelo {
namespace {

constexpr double feather = 0.5;
constexpr double negligible = 1e-4;
constexpr double max_steps_a_corner = 24;

using Corners = std::vector<Canvas::Corner>;

/// A copy of the outline, moved outwards by `offset` pixels.
struct Ring {
    double offset;
    Color color;
};

Color transparent(Color color) {
    return {color.r, color.g, color.b, 0};
}

// The lower bound on the length turns an edge of no length into a zero normal instead of a
// division by zero.
Vec2 unit_normal(Vec2 edge) {
    return Vec2{edge.y, -edge.x} / std::max(std::hypot(edge.x, edge.y), negligible);
}

/// For each corner, the step that moves both of its edges one pixel outwards.
std::vector<Vec2> mitres_of(const Outline& outline) {
    const std::size_t count = outline.size();
    std::vector<Vec2> mitres;
    double twice_area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const Vec2 next = outline[(i + 1) % count];
        const Vec2 before = unit_normal(corner - outline[(i + count - 1) % count]);
        const Vec2 after = unit_normal(next - corner);
        const double cosine = before.x * after.x + before.y * after.y;
        // At a right angle the normals (0, -1) and (1, 0) give (1, -1), which moves both edges by
        // one pixel. The bound of 0.5 keeps the step within 2 pixels at sharp corners.
        mitres.push_back((before + after) / std::max(1 + cosine, 0.5));
        twice_area += corner.x * next.y - corner.y * next.x;
    }
    // The normals point outwards for corners in one direction round the shape, where this sum is
    // positive. For the other direction they are all turned about.
    if (twice_area < 0) {
        std::ranges::transform(mitres, mitres.begin(), std::negate());
    }
    return mitres;
}

class Mesh {
public:
    explicit Mesh(const Outline& outline) : outline_(outline), mitres_(mitres_of(outline)) {}

    // A fan from corner 0, which fits convex outlines only.
    void fill(Ring ring) {
        for (std::size_t i = 2; i < outline_.size(); ++i) {
            corners.insert(corners.end(), {on(ring, 0), on(ring, i - 1), on(ring, i)});
        }
    }

    // Two triangles a side; the last side wraps round to corner 0.
    void band(Ring inner, Ring outer) {
        for (std::size_t i = 0; i < outline_.size(); ++i) {
            const std::size_t next = (i + 1) % outline_.size();
            corners.insert(corners.end(), {on(inner, i), on(outer, i), on(outer, next)});
            corners.insert(corners.end(), {on(inner, i), on(outer, next), on(inner, next)});
        }
    }

    Corners corners;

private:
    Canvas::Corner on(Ring ring, std::size_t i) const {
        return {outline_[i] + mitres_[i] * ring.offset, ring.color};
    }

    // Only referred to, so the outline must outlive the mesh.
    const Outline& outline_;
    std::vector<Vec2> mitres_;
};

}  // namespace

Outline rounded_outline(const Box& box, double radius, const Transform& to_pixels) {
    radius = std::min({radius, box.width() / 2, box.height() / 2});
    const double pixel_radius = radius * to_pixels.scale();
    // A radius of 16 pixels gives 7 steps a corner; a radius of 0 gives a single point.
    const int steps =
        pixel_radius > 0 ? int(std::min(1 + std::sqrt(pixel_radius) * 1.5, max_steps_a_corner)) : 0;
    const auto apart = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) > negligible; };

    Outline outline;
    double degrees = 180;
    for (const Vec2 centre : corners_of(box.grown(-radius))) {
        for (int step = 0; step <= steps; ++step) {
            const Transform turn =
                Transform::of(centre, degrees + 90.0 * step / std::max(steps, 1));
            const Vec2 point = to_pixels(turn(Vec2{radius, 0}));
            // Arcs that meet, as on a circle, would repeat a point and leave an edge without a
            // direction. Comparing with the first point also closes the shape without a duplicate.
            if (outline.empty() ||
                (apart(point, outline.back()) && apart(point, outline.front()))) {
                outline.push_back(point);
            }
        }
        degrees += 90;
    }
    return outline;
}

void fill_outline(Canvas& canvas, const Outline& outline, Color color) {
    if (outline.size() < 3 || color.a <= 0) {
        return;
    }
    Mesh mesh(outline);
    // Both calls share the ring half a pixel inside, so fill and fade meet without gap or overlap.
    mesh.fill({-feather, color});
    mesh.band({-feather, color}, {feather, transparent(color)});
    canvas.triangles(mesh.corners);
}

void stroke_outline(Canvas& canvas, const Outline& outline, double pixel_width, Color color) {
    if (outline.size() < 3 || pixel_width <= 0) {
        return;
    }
    // A stroke thinner than a pixel is drawn fainter instead.
    color.a *= std::min(pixel_width, 1.0);
    // A width of 3 is solid to 1 pixel either side and fades out at 2, so that half the alpha is
    // left at 1.5.
    const double core = std::max(pixel_width / 2 - feather, 0.0);
    const double edge = core + 2 * feather;
    Mesh mesh(outline);
    mesh.band({-edge, transparent(color)}, {-core, color});
    mesh.band({-core, color}, {core, color});
    mesh.band({core, color}, {edge, transparent(color)});
    canvas.triangles(mesh.corners);
}

}  // namespace fornelo
