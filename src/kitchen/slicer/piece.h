#pragma once

#include <memory>

#include "engine/display/image.h"
#include "kitchen/slicer/cut_rule.h"
#include "kitchen/slicer/rules.h"

namespace fornelo::game_slicer {

/// An item's picture, ready to be cut.
struct PieceSheets {
    PieceSheets(Engine& engine, const SliceItem& item);

    const SliceItem& item;
    std::shared_ptr<const ImageSheet> halves;
    std::shared_ptr<const ImageSheet> quarters;
};

/// A flying item, or a half or a quarter of one. Whichever it is, its position is where the middle
/// of the whole item would be. It meets the walls but no other piece.
class Piece : public Image {
public:
    /// Which part of the picture it shows, on each axis: -1 is left or top, 0 all, 1 the other.
    struct Part {
        int x = 0;
        int y = 0;
    };

    /// The sheets outlive it.
    Piece(Parent parent, const PieceSheets& sheets, Part part, Vec2 position, double rotation);

    const SliceItem& item() const { return sheets_.item; }
    bool is_whole() const { return part_.x == 0; }

    /// The cut that this step makes, if the piece can be cut now.
    std::optional<Cut> check_slice(const SwipeStep& step);

    /// Puts two halves or quarters in its place, flying apart, and removes it.
    void split(double direction);

    /// Sends a toy flying. It can't be hit again.
    void knock(double direction);

private:
    bool is_quarter() const { return part_.y != 0; }
    void add_body();
    void add_part(Part part, double rotation, Vec2 impulse);

    const PieceSheets& sheets_;
    Part part_;
    CutRule cut_rule_;
    bool cuttable_;
};

}  // namespace fornelo::game_slicer
