/*
 * Draws a group's children into a texture and shows that as one picture, drawing them again after
 * an invalidate or the loss of the render targets.
 */
#include "engine/display/snapshot.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace fornelo {

Snapshot::Snapshot(Parent parent, Size size, Vec2 position)
    : Group(parent, position),
      size_(size),
      texture_(engine().textures.target(size, engine().screen.scale())) {
    engine().targets_lost.listen(*this, [this] { invalidate(); });
}

void Snapshot::redraw_texture() {
    const PixelSize pixels = texture_->pixels();
    DrawList list;
    Canvas canvas(list, pixels);
    Group::draw(canvas, {fit(*local_bounds(), pixels)});
    engine().textures.draw_into(*texture_, list);

    // Only the part that holds something is worth blending onto the screen.
    std::optional<Box> used;
    // Erasing batches leave nothing to see, so they do not enlarge the used area.
    for (const Batch& batch : list.batches) {
        if (batch.blend != Blend::erase) {
            used = batch.bounds.joined(used.value_or(batch.bounds));
        }
    }
    // Pixels become fractions of the texture: in one 200 pixels wide, x = 50 becomes 0.25. The
    // margin of one pixel is cut off again where it would pass the texture's border.
    const Transform to_uv = Transform::of({}, 0, {1.0 / pixels.width, 1.0 / pixels.height});
    used_uv_ = to_uv(used.value_or(Box{}).grown(1)).overlap({0, 0, 1, 1});
}

void Snapshot::draw(Canvas& canvas, const Pen& pen) {
    // The flag falls before the drawing, so an invalidate made while the children draw still
    // counts for the next draw.
    if (std::exchange(stale_, false)) {
        redraw_texture();
    }
    const Box whole = *local_bounds();
    const Transform from_uv =
        Transform::of({whole.left, whole.top}, 0, {whole.width(), whole.height()});
    canvas.picture((pen.to_pixels * from_uv)(corners_of(used_uv_)), texture_.get(), used_uv_,
                   pen.faded({}));
}

bool Snapshot::collect_hits(Vec2 local, std::vector<Handle<DisplayObject>>& hits) {
    return DisplayObject::collect_hits(local, hits);
}

}  // namespace fornelo
