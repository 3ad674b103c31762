/*
 * Renders the display tree, either as the draw list of a frame or into a texture whose pixels are
 * read back. `build` keeps the last two lists to tell whether anything changed; `capture` draws a
 * single object through a list of its own, and `save_jpeg` encodes and writes what that gives.
 */
#include "engine/painter.h"

#include "engine/render/canvas.h"

namespace fornelo {

Transform Painter::content_to_pixels(PixelSize output) const {
    const Box& visible = engine_.screen.visible();
    // The smaller ratio fits the whole screen: 300 by 400 units on 900 by 1000 pixels scale by
    // 2.5, to 750 by 1000, which leaves 75 pixels on either side.
    const double scale = std::min(output.width / visible.width(), output.height / visible.height());
    const Vec2 middle{output.width / 2.0, output.height / 2.0};
    return Transform::of(middle - visible.centre() * scale, 0, {scale, scale});
}

bool Painter::build(PixelSize output) {
    std::swap(list_, previous_);
    engine_.textures.open_uploads();

    const Transform to_pixels = content_to_pixels(output);
    Canvas canvas(list_, output);
    canvas.set_clip(to_pixels(engine_.screen.visible()));
    engine_.root.draw_in(canvas, {to_pixels});

    const std::uint64_t revision = engine_.textures.revision();
    // A texture may change while the list stays equal, so its revision counts too. The exchange
    // stands first so that the new revision is recorded on every call.
    return std::exchange(texture_revision_, revision) != revision || list_ != previous_;
}

std::optional<Bitmap> capture(DisplayObject& object, const Box& area) {
    Engine& engine = object.engine();
    const auto target = engine.textures.target(area.size(), engine.screen.scale());
    if (target->region().texture == TextureId::none) {
        return std::nullopt;
    }
    engine.textures.open_uploads();

    const Transform to_pixels = fit(area, target->pixels());
    // The object is drawn within its parent's space, so the parent's transform comes in before the
    // map to pixels.
    const Transform to_content =
        object.parent() ? object.parent()->content_transform() : Transform{};
    DrawList list;
    Canvas canvas(list, target->pixels());
    canvas.solid(to_pixels(corners_of(area)), Color::black());
    object.draw_in(canvas, {to_pixels * to_content});
    engine.textures.draw_into(*target, list);
    return engine.renderer.read_pixels(target->region().texture);
}

std::optional<PixelSize> save_jpeg(DisplayObject& object, const Box& area, const std::string& name,
                                   Directory directory) {
    Engine& engine = object.engine();
    const Box part = object.content_bounds().overlap(area).overlap(engine.screen.visible());
    const auto pixels = part.empty() ? std::nullopt : capture(object, part);
    const auto bytes = pixels ? engine.codec.encode_jpeg(*pixels) : std::nullopt;
    if (!bytes || !engine.files.write(name, *bytes, directory)) {
        return std::nullopt;
    }
    return pixels->size;
}

}  // namespace fornelo
