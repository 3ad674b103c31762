/*
 * Draws a texture, or one frame of a sheet, into the quad of its object. The default fill takes a
 * single picture call; for another, `spans_of` cuts each axis where the picture repeats, and every
 * row and column pair becomes a call of its own. Sprite overrides `frame`, which is asked again at
 * each draw, so the timeline alone moves the animation and nothing has to be updated.
 */
#include "engine/display/image.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace fornelo {
namespace {

// Keeps a very small fill scale from asking for an endless number of tiles; what lies past the
// limit is not drawn.
constexpr double max_tiles_an_axis = 256;

/// A stretch of one axis over which the picture does not repeat.
struct Span {
    double from;  ///< Shares of the object.
    double to;
    double uv_from;
    double uv_to;
};

// Scale 0.5 without offset shows the picture from -0.5 to 1.5, which gives three spans: shares 0
// to 0.25 with uv 0.5 to 1, 0.25 to 0.75 with uv 0 to 1, and 0.75 to 1 with uv 0 to 0.5. A
// negative scale makes `first` the larger end, so the shares run backwards and the picture is
// mirrored.
std::vector<Span> spans_of(double scale, double offset) {
    const double first = 0.5 - 0.5 / scale + offset;
    const double last = 0.5 + 0.5 / scale + offset;
    const double low = std::min(first, last);
    const double high = std::max(first, last);
    const auto share = [&](double uv) { return (uv - first) / (last - first); };

    std::vector<Span> spans;
    for (double tile = std::floor(low); tile < high && spans.size() < max_tiles_an_axis; ++tile) {
        const double from = std::max(tile, low);
        const double to = std::min(tile + 1, high);
        spans.push_back({share(from), share(to), from - tile, to - tile});
    }
    return spans;
}

// Goes along the top and bottom edges, then between them. The same share gives the same point, so
// neighbouring tiles meet even when the corners are displaced.
Vec2 point_in(const Quad& quad, Vec2 share) {
    const Vec2 top = quad[0] + (quad[1] - quad[0]) * share.x;
    const Vec2 bottom = quad[3] + (quad[2] - quad[3]) * share.x;
    return top + (bottom - top) * share.y;
}

Quad part_of(const Quad& quad, const Box& shares) {
    Quad part = corners_of(shares);
    for (Vec2& corner : part) {
        corner = point_in(quad, corner);
    }
    return part;
}

}  // namespace

std::shared_ptr<const ImageSheet> ImageSheet::grid(std::string file,
                                                   std::shared_ptr<Texture> texture, int columns,
                                                   int rows) {
    // A missing picture still gets its full number of frames, all of size zero, so frame numbers
    // stay valid.
    const Size whole = texture ? texture->size() : Size{};
    const Size cell{whole.width / columns, whole.height / rows};
    ImageSheet sheet{std::move(file), std::move(texture)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            sheet.frames.push_back(Box::at({column * cell.width, row * cell.height}, cell));
        }
    }
    return std::make_shared<const ImageSheet>(std::move(sheet));
}

Image::Image(Parent parent, Options options)
    : DisplayObject(parent),
      file_(std::move(options.file)),
      texture_(std::move(options.texture)),
      sheet_(std::move(options.sheet)),
      frame_(options.frame) {
    if (sheet_) {
        file_ = sheet_->file;
        texture_ = sheet_->texture;
        // A sheet wins over `file` and `texture`. Frames count from 1, and `at` throws for a
        // number outside the sheet, which `frame_uv` later relies on.
        size = sheet_->frames.at(frame_ - 1).size();
    } else {
        texture_ = texture_ ? texture_ : engine().textures.bundled(file_);
        size = texture_ ? texture_->size() : Size{};
    }
    size = options.size.value_or(size);
    anchor = options.anchor;
    set_position(options.position);
}

Image::Image(Parent parent, std::string file, Size size, Vec2 position)
    : Image(parent, {.file = std::move(file), .size = size, .position = position}) {}

std::optional<int> Image::frame() const {
    return sheet_ ? std::optional(frame_) : std::nullopt;
}

Box Image::frame_uv() const {
    if (!sheet_ || !texture_) {
        return {0, 0, 1, 1};
    }
    const Size whole = texture_->size();
    // Frame boxes are in the picture's units: 200 to 300 in a texture 400 wide becomes 0.5 to
    // 0.75.
    return Transform::of({}, 0, {1 / whole.width, 1 / whole.height})(sheet_->frames[*frame() - 1]);
}

void Image::draw(Canvas& canvas, const Pen& pen) {
    // The offsets are added before the transform, so they turn and scale with the object.
    const Quad quad = pen.to_pixels(displaced(corners_of(anchored(size)), corner_offsets));
    if (fill == Fill{}) {
        canvas.picture(quad, texture_.get(), frame_uv(), pen.faded(tint), blend);
        return;
    }
    for (const Span& row : spans_of(fill.scale.y, fill.offset.y)) {
        for (const Span& column : spans_of(fill.scale.x, fill.offset.x)) {
            canvas.picture(part_of(quad, {column.from, row.from, column.to, row.to}),
                           texture_.get(), {column.uv_from, row.uv_from, column.uv_to, row.uv_to},
                           pen.faded(tint), blend);
        }
    }
}

// The size comes from the sheet's first frame, as no other is named here.
Sprite::Sprite(Parent parent, std::shared_ptr<const ImageSheet> sheet, Millis cycle, Vec2 position)
    : Image(parent, {.position = position, .sheet = std::move(sheet)}),
      cycle_(cycle),
      start_(engine().timeline.now()) {}

std::optional<int> Sprite::frame() const {
    const auto count = static_cast<long>(sheet()->frames.size());
    const auto frames_shown =
        static_cast<long>((engine().timeline.now() - start_) * count / cycle_);
    // With 4 frames and a cycle of 1000, 1300 after the start gives 5 frames shown, and 5 % 4 + 1
    // is frame 2.
    return static_cast<int>(frames_shown % count) + 1;
}

}  // namespace fornelo
