#pragma once

#include "kitchen/items.h"

/// The short form in which the catalogue is written, and the full records that it stands for.
namespace fornelo::item_records {

using Files = std::vector<std::string>;

inline constexpr int dough_step = 1;
inline constexpr int layer_step = 2;
inline constexpr int topping_step = 3;
inline constexpr int decoration_step = 5;

struct Extent {
    int width = 0;
    int height = 0;
};

struct Plate {
    int number;
    int diameter;
    double y;
};

struct Dough {
    int number;
    Extent size;
    double y;
    Extent shadow;
    Plate plate;
};

/// A dragged child. Number 3 of "herbs" is the record "herbs3", with the icon "herbs_3_menu.png"
/// and the images "herbs_3-1.png", "herbs_3-2.png" and so on (a single one: "herbs_3.png").
struct Piece {
    int number;
    Extent size;
    Files sounds;
    /// The number of bake phases; by default raw and baked.
    int phases = 2;
    /// If not 0, the piece isn't baked but shows one of this many images.
    int variants = 0;
    std::optional<Extent> front;
    std::optional<double> scale;
    std::optional<double> min_scale;
    std::optional<std::string> moving_sound;
};

ItemRecord dough_record(const Dough& dough);

/// A navigator entry that opens an items menu. `icon` is the number in its image's name.
ItemRecord category(const std::string& name, int step, int icon);

/// A sauce is cut to fit one dough, so each flavour has a record for each dough.
ItemRecord sauce_record(int index, int flavour, const Dough& dough);
ItemRecord piece_record(const ItemRecord& parent, const Piece& piece);

}  // namespace fornelo::item_records
