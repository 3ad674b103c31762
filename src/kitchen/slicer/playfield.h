#pragma once

#include <functional>
#include <map>
#include <vector>

#include "frame/frame.h"
#include "kitchen/slicer/effects.h"
#include "kitchen/slicer/piece.h"

namespace fornelo::game_slicer {

/// All that flies, inside four walls beyond the screen's edges at which it vanishes.
class Playfield : public Group {
public:
    /// Told the points of each cut, knocked toy and lost item.
    using OnPoints = std::function<void(int points)>;

    /// `shake_target` shakes when a toy is knocked.
    Playfield(Parent parent, const Frame& frame, DisplayObject& shake_target, OnPoints on_points);

    /// A whole item at rest.
    Piece& place(const SliceItem& item, Vec2 position);
    void throw_item(const SliceItem& item, const Throw& how);
    void destroy_items() { pieces_.remove_children(); }

    /// Cuts all that this step cuts; true when one of the cuts was a fast one.
    bool check_slice(const SwipeStep& step);

private:
    void on_destroy() override;
    void create_platforms();
    void on_wall_collision(DisplayObject& other);
    void knock_toy(Piece& toy, double direction);
    void slice_item(Piece& piece, double direction);

    const Frame& frame_;
    OnPoints on_points_;
    Shaker shaker_;
    std::map<const SliceItem*, PieceSheets> piece_sheets_;
    Group& pieces_ = add<Group>();  ///< Holds nothing but pieces.
    std::map<CutEffect, Handle<Emitter>> emitters_;
    std::vector<StartedSound> toy_sounds_;
};

}  // namespace fornelo::game_slicer
