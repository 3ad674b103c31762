#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace fornelo {

constexpr Size size_of(int width, int height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

/// The point of a dragged image that follows the finger.
enum class ReferencePoint { center, top_left, bottom_left, bottom_right, bottom_center };

/// One line of the ingredient catalogue: a dough, a category, or a child of a category.
struct ItemRecord {
    /// The number within its group; a category is 1 and its children count from 2. Not the order.
    int index = 1;
    /// Unique in the catalogue.
    std::string name;
    /// When it is offered: 1 dough, 2 sauce and cheese, 3 toppings, 5 decoration.
    int step = 1;
    /// The name of the only dough that it fits, or "" for all. Heeded at step 2 alone.
    std::string type;
    /// The name of the category that lists it, or "" for a navigator entry.
    std::string parent;

    /// The icon in the navigator or the items menu.
    std::string image_file_name;
    int image_width = 0;
    int image_height = 0;
    /// False for a category, whose tap opens its items menu.
    bool selectable = true;

    /// What it puts on the pizza: bake phases, raw first, or variants (see `random_image`).
    std::vector<std::string> out_image;
    int out_image_width = 0;
    int out_image_height = 0;
    /// Drawn above `out_image`, one for each bake phase; empty when there are none.
    std::vector<std::string> out_image_front;
    int out_image_front_width = 0;
    int out_image_front_height = 0;

    /// True: placed at once, centred on the point below, in the 320 x 480 frame. False: dragged.
    bool is_out_image_fixed = false;
    double out_image_x = 0;
    double out_image_y = 0;

    /// Doughs only: the plate on which the pizza is served, and its centre.
    std::string plate_image;
    int plate_image_width = 0;
    int plate_image_height = 0;
    double plate_out_image_x = 0;
    double plate_out_image_y = 0;

    /// True: one out image at random. False: baked in phases. Absent: the first image alone.
    std::optional<bool> random_image;

    /// Doughs only: what is laid under the dough.
    std::string shadow;
    int shadow_image_width = 0;
    int shadow_image_height = 0;
    /// Doughs only: the dough's silhouette.
    std::string mask;
    int mask_image_width = 0;
    int mask_image_height = 0;

    bool eatable = true;
    ReferencePoint reference_point = ReferencePoint::center;

    /// Sound files of which one plays when a copy lands; when empty, the button sound does.
    std::vector<std::string> fx_sound;
    /// The sound file of a toy on the move.
    std::optional<std::string> fx_sound_moving;

    /// Whether a dragged copy is turned by a random angle.
    bool random_rotate = false;
    /// The scale of a copy while it is dragged, and of its hidden bake phases.
    std::optional<double> scale;
    /// A copy with a `scale` lands at a random whole number of tenths from this to 1.
    std::optional<double> min_random_scale;
    /// Mirrors the placed images and the items menu's icon.
    bool flip = false;
    /// The opacity of a fixed record's shadow and first out image.
    std::optional<double> alpha;

    bool is_sauce() const { return parent == "sauce"; }
    bool is_toy() const { return parent == "toy"; }
    Size icon_size() const { return size_of(image_width, image_height); }
    Size out_size() const { return size_of(out_image_width, out_image_height); }
    Size front_size() const { return size_of(out_image_front_width, out_image_front_height); }
};

using ItemList = std::vector<const ItemRecord*>;
using ItemAction = std::function<void(const ItemRecord&)>;

/// The catalogue in display order, "dough1" first; every sound's name ends in `sfx_suffix`.
std::vector<ItemRecord> make_items(std::string_view sfx_suffix);

}  // namespace fornelo
