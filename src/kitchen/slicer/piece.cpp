/*
 * Makes the flying pieces and cuts them: a whole item into left and right halves, a half into top
 * and bottom quarters. Each part is a new object with a body of its own, drawn from the shared
 * sheets, and the old one is removed. A flag decides whether the cut rule is asked at all: it is
 * set at once for a whole item, after a short delay for a half and not for a quarter.
 */
#include "kitchen/slicer/piece.h"

#include "engine/engine.h"

namespace fornelo::game_slicer {
namespace {

constexpr std::uint16_t wall_category = 1;
constexpr std::uint16_t piece_category = 2;

// The swipe that has made a half must not quarter it in the same stroke.
constexpr Millis half_grace_time = 100;

constexpr double half_impulse = 10;
constexpr double quarter_impulse = 5;
constexpr double knock_impulse = 100;
constexpr double quarter_angular_damping = 3;

// The anchor puts the middle of the whole item on the part's inner edge or corner: a left half
// hangs by its right edge. Frames count from 1 along the rows, so the lower left quarter is 1 + 0
// + 2 = 3.
Image::Options look_of(const PieceSheets& sheets, Piece::Part part, Vec2 position) {
    const Size whole = sheets.item.size;
    if (part.x == 0) {
        return {.file = sheets.item.image, .size = whole, .position = position};
    }
    const bool quarter = part.y != 0;
    return {.size = Size{whole.width / 2, quarter ? whole.height / 2 : whole.height},
            .position = position,
            .anchor = anchors::centre - Vec2{part.x / 2.0, part.y / 2.0},
            .sheet = quarter ? sheets.quarters : sheets.halves,
            .frame = 1 + (part.x > 0 ? 1 : 0) + (part.y > 0 ? 2 : 0)};
}

std::shared_ptr<const ImageSheet> cut_sheet(Engine& engine, const std::string& file, int rows) {
    return ImageSheet::grid(file, engine.textures.bundled(file), 2, rows);
}

Vec2 turned(Vec2 offset, double degrees) {
    return Transform::of({}, degrees).direction(offset);
}

}  // namespace

// Without pictures of its own, a part is cut from the picture of what it was cut from.
PieceSheets::PieceSheets(Engine& engine, const SliceItem& item)
    : item(item),
      halves(cut_sheet(engine, item.halves ? item.halves : item.image, 1)),
      quarters(item.quarters ? cut_sheet(engine, item.quarters, 2)
                             : ImageSheet::grid(halves->file, halves->texture, 2, 2)) {}

// The reach is half the width of the picture shown: 35 for a pizza of 70, and 17.5 for its halves.
Piece::Piece(Parent parent, const PieceSheets& sheets, Part part, Vec2 position, double rotation)
    : Image(parent, look_of(sheets, part, position)),
      sheets_(sheets),
      part_(part),
      cut_rule_(size.width / 2),
      cuttable_(is_whole()) {
    this->rotation = rotation;
    add_body();
    if (!is_whole() && !is_quarter()) {
        after(half_grace_time, [this] { cuttable_ = true; });
    }
}

void Piece::add_body() {
    BodyOptions body{.density = item().density,
                     .bounce = 0.1,
                     .category = piece_category,
                     .collides_with = wall_category};
    if (is_whole()) {
        body.radius = size.width / 2;
    } else if (is_quarter()) {
        body.angular_damping = quarter_angular_damping;
    } else {
        body.density /= 2;
    }
    engine().physics.add_body(*this, std::move(body));
}

std::optional<Cut> Piece::check_slice(const SwipeStep& step) {
    return cuttable_ ? cut_rule_.check_slice(step, position(), rotation) : std::nullopt;
}

// A half ignores the direction, since its second seam is fixed in the picture. Parts start with
// their impulse alone and do not take over the old piece's motion. The removal comes last because
// add_part still reads this piece's parent and position.
void Piece::split(double direction) {
    for (const int side : {-1, 1}) {
        if (is_whole()) {
            add_part({side, 0}, rotation_along_cut(direction, rotation), {side * half_impulse, 0});
        } else {
            add_part({part_.x, side}, rotation, {0, side * quarter_impulse});
        }
    }
    remove();
}

// The impulse is in the new part's own frame, so the two always move away from their seam.
void Piece::add_part(Part part, double rotation, Vec2 impulse) {
    const Piece& added = parent()->add<Piece>(sheets_, part, position(), rotation);
    engine().physics.apply_linear_impulse(added, turned(impulse, rotation));
}

// Toys are whole, so no timer sets the flag again.
void Piece::knock(double direction) {
    cuttable_ = false;
    engine().physics.apply_linear_impulse(*this, turned({knock_impulse, 0}, direction));
}

}  // namespace fornelo::game_slicer
