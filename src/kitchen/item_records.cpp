/*
 * Turns the catalogue's short entries into full item records. File names, record names and parent
 * names are all put together from the same few numbers and the category's name, so changing one of
 * these also changes which pictures are looked for. Sizes and positions are passed on from the
 * entry, apart from the icon sizes and the x that doughs, sauces and plates share.
 */
#include "kitchen/item_records.h"

namespace fornelo::item_records {
namespace {

using std::to_string;

constexpr int navigator_icon_size = 60;
constexpr int menu_icon_size = 120;
constexpr double pizza_x = 160;

// Numbers start at 1 and follow the stem directly, so a separator has to be part of the stem:
// "herbs_3-" with a count of 2 gives "herbs_3-1.png" and "herbs_3-2.png". A count of 0 gives an
// empty list.
Files numbered_images(const std::string& stem, int count) {
    Files files;
    for (int number = 1; number <= count; ++number) {
        files.push_back(stem + to_string(number) + ".png");
    }
    return files;
}

}  // namespace

// The mask takes the dough's own size, while the shadow and the plate bring their own. The plate
// also has its own y, as a dough need not lie at the height of its plate.
ItemRecord dough_record(const Dough& dough) {
    constexpr int phases = 3;
    const std::string number = to_string(dough.number);
    return {.index = dough.number,
            .name = "dough" + number,
            .step = dough_step,
            .image_file_name = "navigator_0-" + number + ".png",
            .image_width = navigator_icon_size,
            .image_height = navigator_icon_size,
            .out_image = numbered_images("dough_" + number, phases),
            .out_image_width = dough.size.width,
            .out_image_height = dough.size.height,
            .is_out_image_fixed = true,
            .out_image_x = pizza_x,
            .out_image_y = dough.y,
            .plate_image = "scene_plate-" + to_string(dough.plate.number) + ".png",
            .plate_image_width = dough.plate.diameter,
            .plate_image_height = dough.plate.diameter,
            .plate_out_image_x = pizza_x,
            .plate_out_image_y = dough.plate.y,
            .random_image = false,
            .shadow = "dough_" + number + "_shadow.png",
            .shadow_image_width = dough.shadow.width,
            .shadow_image_height = dough.shadow.height,
            .mask = "dough_" + number + "_mask.png",
            .mask_image_width = dough.size.width,
            .mask_image_height = dough.size.height};
}

// The name matters beyond this record: `piece_record` builds the names and picture files of all
// the category's pieces from it.
ItemRecord category(const std::string& name, int step, int icon) {
    return {.name = name,
            .step = step,
            .image_file_name = "navigator_" + to_string(icon) + ".png",
            .image_width = navigator_icon_size,
            .image_height = navigator_icon_size,
            .selectable = false,
            .random_image = false,
            .random_rotate = true};
}

// Flavour 2 for dough 3 becomes "sauce2-3" with the picture "sauce_2-3.png" and the type "dough3".
// Its icon, "sauce_2_menu.png", is the same for every dough. Size and y are copied from the dough,
// so that the sauce covers it exactly.
ItemRecord sauce_record(int index, int flavour, const Dough& dough) {
    const std::string variant = to_string(flavour) + "-" + to_string(dough.number);
    return {.index = index,
            .name = "sauce" + variant,
            .step = layer_step,
            .type = "dough" + to_string(dough.number),
            .parent = "sauce",
            .image_file_name = "sauce_" + to_string(flavour) + "_menu.png",
            .image_width = menu_icon_size,
            .image_height = menu_icon_size,
            .out_image = {"sauce_" + variant + ".png"},
            .out_image_width = dough.size.width,
            .out_image_height = dough.size.height,
            .is_out_image_fixed = true,
            .out_image_x = pizza_x,
            .out_image_y = dough.y,
            .random_image = false};
}

ItemRecord piece_record(const ItemRecord& parent, const Piece& piece) {
    const std::string stem = parent.name + "_" + to_string(piece.number);
    // Variants win over phases, so the default of 2 phases doesn't count once variants are given.
    // One image takes the plain name "toy_1.png"; two or more are numbered, as in "meat_1-1.png"
    // and "meat_1-2.png".
    const int images = piece.variants > 0 ? piece.variants : piece.phases;
    // Without a front part the extent is 0 by 0 and the list of front images stays empty. With
    // one, there are as many front images as main ones, and they are numbered even if there is
    // just one.
    const Extent front = piece.front.value_or(Extent{});
    // The index follows the piece's number, not its place in the list: number 1 gets index 2.
    return {.index = 1 + piece.number,
            .name = parent.name + to_string(piece.number),
            .step = parent.step,
            .parent = parent.name,
            .image_file_name = stem + "_menu.png",
            .image_width = menu_icon_size,
            .image_height = menu_icon_size,
            .out_image = images > 1 ? numbered_images(stem + "-", images) : Files{stem + ".png"},
            .out_image_width = piece.size.width,
            .out_image_height = piece.size.height,
            .out_image_front = piece.front ? numbered_images(stem + "_front-", images) : Files{},
            .out_image_front_width = front.width,
            .out_image_front_height = front.height,
            .random_image = piece.variants > 0,
            .fx_sound = piece.sounds,
            .fx_sound_moving = piece.moving_sound,
            .random_rotate = true,
            .scale = piece.scale,
            .min_random_scale = piece.min_scale};
}

}  // namespace fornelo::item_records
