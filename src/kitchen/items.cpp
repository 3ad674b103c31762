/*
 * Builds the whole catalogue as one flat list: the doughs, then each category followed directly by
 * its sauces or pieces. The tables here hold only what differs between items, and `item_records`
 * fills in the rest. When the list is complete, a last pass adds the given suffix to the sound
 * names. The numbers in the tables end up in record names and picture file names, so renumbering
 * an item means renaming its pictures too.
 */
#include "kitchen/items.h"

#include <array>
#include <initializer_list>

#include "kitchen/item_records.h"

namespace fornelo {
namespace {

using item_records::category;
using item_records::decoration_step;
using item_records::Dough;
using item_records::dough_record;
using item_records::Extent;
using item_records::layer_step;
using item_records::Piece;
using item_records::piece_record;
using item_records::sauce_record;
using item_records::topping_step;

using Items = std::vector<ItemRecord>;

// Each entry gives number, size, y and shadow size, then the plate's number, diameter and y. Three
// doughs share plate 1, but the heart lies at 304 and its plate at 281, so the plate's y is set
// for each dough. Another entry here also adds one sauce record per flavour, each with a picture
// of its own.
constexpr std::array doughs{
    Dough{1, {287, 285}, 290, {313, 312}, {1, 330, 290}},  // round
    Dough{2, {256, 258}, 280, {281, 283}, {2, 305, 280}},  // square
    Dough{3, {292, 258}, 304, {320, 285}, {1, 330, 281}},  // heart
    Dough{4, {290, 290}, 290, {316, 316}, {1, 330, 290}},  // flower
};

/// Tomato, cream, pesto and chocolate.
constexpr int sauce_flavours = 4;

// The parent goes in first, and its name and step are handed down to the pieces, which keep the
// order of the list.
void add(Items& items, const ItemRecord& parent, std::initializer_list<Piece> pieces) {
    items.push_back(parent);
    for (const Piece& piece : pieces) {
        items.push_back(piece_record(parent, piece));
    }
}

void add_doughs_and_sauces(Items& items) {
    for (const Dough& dough : doughs) {
        items.push_back(dough_record(dough));
    }
    items.push_back(category("sauce", layer_step, 1));
    // The sauces count on from the category's index without a gap. With 4 flavours and 4 doughs
    // there are 16; flavour 2 for dough 1 is the fifth, so its index is 5 above the category's.
    int index = items.back().index;
    for (int flavour = 1; flavour <= sauce_flavours; ++flavour) {
        for (const Dough& dough : doughs) {
            items.push_back(sauce_record(++index, flavour, dough));
        }
    }
}

/// Raw, softening and melted. Dragged, as a fixed layer would end up under the baked dough.
Piece cheese(int number, const std::string& sound) {
    // Three phases ask for three pictures: cheese 1 has "cheese_1-1.png" to "cheese_1-3.png".
    return {.number = number, .size = {84, 84}, .sounds = {sound}, .phases = 3};
}

/// A blob of sauce, each of a slightly different size.
Piece squirt(int number, Extent size, int variants, const item_records::Files& sounds,
             double scale) {
    return {.number = number,
            .size = size,
            .sounds = sounds,
            .variants = variants,
            .scale = scale,
            .min_scale = scale};
}

// One variant rather than none is what keeps a spice from being baked. With 0 the default of two
// phases would apply, and two pictures would be looked for instead of the single "ketchup_5.png".
Piece spice(int number, Extent size) {
    return {.number = number, .size = size, .sounds = {"salt"}, .variants = 1};
}

// One phase means one picture that doesn't change, such as "toy_1.png". A toy without a moving
// sound leaves that field empty, and `append_to_sounds` passes over it.
Piece toy(int number, Extent size, const std::string& sound,
          const std::optional<std::string>& moving_sound = std::nullopt) {
    return {.number = number,
            .size = size,
            .sounds = {sound},
            .phases = 1,
            .moving_sound = moving_sound};
}

// Cheese belongs to the same step as the sauces, not to that of the toppings.
void add_cheeses(Items& items) {
    add(items, category("cheese", layer_step, 2),
        {cheese(1, "drop_sprinkle"), cheese(2, "drop_sprinkle"), cheese(3, "drop_soft"),
         cheese(4, "drop_soft")});
}

// Only the egg has a `scale`: without a front image, the baked phase would keep the dragged size.
void add_toppings(Items& items) {
    // Entries with only a number, a size and a sound get the default two phases, so salami needs
    // "meat_1-1.png" for raw and "meat_1-2.png" for baked.
    add(items, category("meat", topping_step, 3),
        {
            {1, {46, 46}, {"drop_soft"}},  // salami
            {2, {52, 48}, {"drop_soft"}},  // ham
            {3, {66, 32}, {"drop_soft"}},  // bacon
            {4, {58, 32}, {"drop_soft"}},  // sausage
            {5, {60, 36}, {"drop_soft"}},  // drumstick
            {6, {48, 48}, {"drop_soft"}},  // shrimp
            {7, {64, 36}, {"drop_soft"}},  // sardine
            {8, {58, 36}, {"drop_soft"}},  // salmon
        });
    add(items, category("vegetables", topping_step, 4),
        {
            {1, {48, 48}, {"drop_juicy"}},     // tomato
            {2, {44, 44}, {"drop_soft"}},      // mushroom
            {3, {52, 52}, {"drop_crisp"}},     // bell pepper
            {4, {28, 28}, {"drop_soft"}},      // olive
            {5, {48, 48}, {"drop_crisp"}},     // red onion
            {6, {46, 46}, {"drop_crisp"}},     // broccoli
            {7, {46, 46}, {"drop_sprinkle"}},  // sweetcorn
            {8, {46, 46}, {"drop_crisp"}},     // aubergine
        });
    add(items, category("sweets", topping_step, 5),
        {
            {1, {52, 52}, {"drop_juicy"}},  // pineapple
            {2, {40, 46}, {"drop_juicy"}},  // strawberry
            {3, {56, 40}, {"drop_soft"}},   // banana
            {4, {44, 44}, {"drop_juicy"}},  // kiwi
            {5, {42, 42}, {"drop_candy"}},  // chocolate
            {6, {38, 38}, {"drop_soft"}},   // marshmallow
            {7, {34, 44}, {"drop_candy"}},  // jelly bear
            {8, {46, 46}, {"drop_candy"}},  // star biscuit
        });
    // The egg has a front part as well, and so needs four pictures: "addons_1-1.png",
    // "addons_1-2.png", "addons_1_front-1.png" and "addons_1_front-2.png".
    add(items, category("addons", topping_step, 6),
        {
            {.number = 1,  // egg, its yolk in front
             .size = {80, 80},
             .sounds = {"drop_egg"},
             .front = Extent{36, 36},
             .scale = 0.6},
            {2, {56, 44}, {"drop_crisp"}},   // chips
            {3, {54, 46}, {"drop_soft"}},    // pretzel
            {4, {60, 32}, {"drop_sizzle"}},  // chilli
        });
}

void add_decorations(Items& items) {
    const item_records::Files squeeze{"ketchup1", "ketchup2", "tabasco"};
    // The list is deliberately free of number order: records are stored as written, while index
    // and file names follow the number. The second entry, number 4, has index 5 and the pictures
    // "ketchup_4-1.png" and "ketchup_4-2.png".
    add(items, category("ketchup", decoration_step, 9),
        {
            squirt(1, {50, 50}, 3, squeeze, 0.8),
            squirt(4, {18, 38}, 2, {"tabasco"}, 0.9),
            spice(5, {28, 28}),
            spice(6, {28, 28}),
            squirt(3, {45, 42}, 3, squeeze, 0.8),
            squirt(2, {45, 45}, 3, squeeze, 0.8),
            spice(7, {28, 28}),
            spice(8, {41, 41}),
        });
    // Herbs have no sounds, so the suffix pass leaves them as they are. The first has one fixed
    // picture, "herbs_1.png"; the others show one of two or three variants.
    add(items, category("herbs", decoration_step, 10),
        {
            {.number = 1, .size = {47, 40}, .phases = 1},
            {.number = 2, .size = {45, 26}, .variants = 2},
            {.number = 3, .size = {22, 17}, .variants = 3},
        });
    // Number 8 is written out because `toy` gives a single picture, while this one has five
    // variants, "toy_8-1.png" to "toy_8-5.png". The two balls use one sound both for landing and
    // for moving.
    add(items, category("toy", decoration_step, 11),
        {
            toy(1, {31, 31}, "beach_ball", "beach_ball"),
            toy(7, {39, 39}, "star_magic"),
            toy(3, {19, 40}, "cabrio_start", "cabrio_moving"),
            toy(5, {46, 43}, "plane_start", "plane_moving"),
            toy(4, {21, 45}, "formula_start", "formula_moving"),
            toy(6, {50, 50}, "star_magic"),
            toy(2, {32, 32}, "basket_ball", "basket_ball"),
            {.number = 8, .size = {16, 31}, .sounds = {"star_magic"}, .variants = 5},
        });
}

// Changes the names in place, so it must run just once for each record; a second run would add the
// suffix again. Categories, doughs and sauces name no sounds and stay unchanged.
void append_to_sounds(ItemRecord& item, std::string_view suffix) {
    for (std::string& sound : item.fx_sound) {
        sound += suffix;
    }
    if (item.fx_sound_moving) {
        *item.fx_sound_moving += suffix;
    }
}

}  // namespace

std::vector<ItemRecord> make_items(std::string_view sfx_suffix) {
    Items items;
    add_doughs_and_sauces(items);
    add_cheeses(items);
    add_toppings(items);
    add_decorations(items);
    // Runs after everything has been added, so that no item is left without the suffix and the
    // tables above can name sounds without it.
    for (ItemRecord& item : items) {
        append_to_sounds(item, sfx_suffix);
    }
    return items;
}

}  // namespace fornelo
