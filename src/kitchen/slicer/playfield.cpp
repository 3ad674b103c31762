/*
 * Holds the flying pieces and turns what happens to them into points, sounds and effects. A swipe
 * step is offered to all pieces; a hit on a toy knocks it and shakes the target, and one on
 * anything else starts a burst and splits the piece. Hidden walls outside the screen remove the
 * pieces that reach them. Cuts, knocks and losses report their points through the callback given
 * at construction.
 */
#include "kitchen/slicer/playfield.h"

#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "frame/sound_channels.h"

namespace fornelo::game_slicer {
namespace {

constexpr auto cut_sound = "game_slicer_emmiter";
constexpr auto toy_sound = "toy";

constexpr double wall_distance = 100;
constexpr double wall_thickness = 10;
constexpr double throw_spin = 50;

// Throws start on the screen, where an item would otherwise pop into being.
constexpr Millis appearing_time = 100;

}  // namespace

Playfield::Playfield(Parent parent, const Frame& frame, DisplayObject& shake_target,
                     OnPoints on_points)
    : Group(parent), frame_(frame), on_points_(std::move(on_points)), shaker_(shake_target) {
    frame_.sounds.preload(cut_sound);
    frame_.sounds.preload(toy_sound);
    // The sheets are made once and found later by the item's address, so place and throw_item need
    // an element of slice_items itself; for a copy, at() would throw. Pieces keep references to
    // the sheets, which stay valid because a map does not move its entries.
    for (const SliceItem& item : slice_items) {
        piece_sheets_.try_emplace(&item, engine(), item);
    }
    for (const CutEffect effect : {CutEffect::crumbs, CutEffect::stars, CutEffect::candy}) {
        emitters_[effect] = add<Emitter>(cut_emitter(effect));
    }
    create_platforms();
}

void Playfield::on_destroy() {
    shaker_.stop();
    engine().audio.stop(sound_channels::slicer_cut);
    for (const StartedSound sound : toy_sounds_) {
        frame_.sounds.stop(sound);
    }
}

// Each wall is the strip between two nested boxes, with its inner face 100 - 10 = 90 outside the
// visible area.
void Playfield::create_platforms() {
    const Box outer = frame_.layout.visible.grown(wall_distance);
    const Box inner = outer.grown(-wall_thickness);
    const Box walls[] = {{outer.left, outer.top, outer.right, inner.top},
                         {outer.left, inner.bottom, outer.right, outer.bottom},
                         {outer.left, outer.top, inner.left, outer.bottom},
                         {inner.right, outer.top, outer.right, outer.bottom}};
    for (const Box& box : walls) {
        Rect& wall = add<Rect>({.size = box.size(), .position = box.centre()});
        wall.visible = false;
        engine().physics.add_body(
            wall, {.is_static = true,
                   .on_collision = [this](DisplayObject& other) { on_wall_collision(other); }});
    }
}

// The cast throws for anything but a Piece, so no other kind of body may be let touch the walls. A
// lost whole pizza gives -1 and an item worth -2 gives 2; toys, halves and quarters vanish without
// points.
void Playfield::on_wall_collision(DisplayObject& other) {
    auto& piece = dynamic_cast<Piece&>(other);
    piece.remove();
    if (piece.is_whole() && !piece.item().dont_slice()) {
        on_points_(-piece.item().points);
    }
}

Piece& Playfield::place(const SliceItem& item, Vec2 position) {
    return pieces_.add<Piece>(piece_sheets_.at(&item), Piece::Part{}, position, 0);
}

void Playfield::throw_item(const SliceItem& item, const Throw& how) {
    Piece& piece = place(item, how.from);
    piece.alpha = 0;
    piece.tween({.time = appearing_time, .alpha = 1, .easing = Easing::out_quad});
    engine().physics.apply_linear_impulse(piece, how.impulse);
    engine().physics.apply_angular_impulse(piece, throw_spin);
}

// One step can cut several pieces, and points come for each. A pizza cut up fully brings 1 for the
// whole and 1 for each half, 3 in all.
bool Playfield::check_slice(const SwipeStep& step) {
    bool made_fast_cut = false;
    for (DisplayObject* child : pieces_.children()) {
        auto& piece = static_cast<Piece&>(*child);
        const auto cut = piece.check_slice(step);
        if (!cut) {
            continue;
        }
        made_fast_cut = made_fast_cut || cut->fast;
        if (piece.item().dont_slice()) {
            knock_toy(piece, cut->direction);
        } else {
            slice_item(piece, cut->direction);
        }
        on_points_(piece.item().points);
    }
    return made_fast_cut;
}

void Playfield::knock_toy(Piece& toy, double direction) {
    toy_sounds_.push_back(frame_.sounds.play(toy_sound));
    toy.knock(direction);
    shaker_.shake();
}

// The burst takes its place from the piece before the split removes it. Toys have no effect to
// dereference, so they must not come here.
void Playfield::slice_item(Piece& piece, double direction) {
    emitters_.at(*piece.item().emmiter)->start_at(piece.position());
    engine().audio.stop(sound_channels::slicer_cut);
    frame_.sounds.play(cut_sound, {.channel = sound_channels::slicer_cut});
    piece.split(direction);
}

}  // namespace fornelo::game_slicer
