#pragma once

#include "engine/display/group.h"
#include "frame/frame.h"

namespace fornelo {

/// The steps of making one pizza. The numbers are those of the catalogue.
enum class Step { dough = 1, sauce, toppings, oven, decoration, eating };

/// What all parts of the game scene share: the frame, the layers and the scene's measures.
struct Kitchen {
    Kitchen(Group& scene_view, const Frame& app_frame);

    /// The screen position of a catalogue position on the table.
    Vec2 on_table(Vec2 design) const;

    // Each member is made from those declared before it.
    const Frame& frame;
    const Layout& layout = frame.layout;
    Sounds& sounds = frame.sounds;

    /// These make room for the screen's safe area and, when there is one, for the banner.
    const double safe_offset;
    const double navigator_offset;
    const double items_menu_offset;

    /// Keeps the pizza near the screen's centre however tall the screen is.
    const double pizza_y_offset;

    // The scene's layers, all made here, from the bottom up: the order of these members is the
    // order in which they are drawn, and nothing else counts on it. Whatever goes between two
    // layers is put beside one of them by name (`insert_above`, `insert_below`).
    Group& view;
    Group& eat_background = view.add<Group>();
    Group& game_root = view.add<Group>();
    Group& oven_layer = game_root.add<Group>();
    Group& tableGroup = game_root.add<Group>();
    Group& pizza_group = game_root.add<Group>();
    Group& shovelGroup = pizza_group.add<Group>();
    Group& base_layer = pizza_group.add<Group>();
    Group& toppings_layer = pizza_group.add<Group>();
    Group& toys_layer = game_root.add<Group>();
    Group& navigator_layer = game_root.add<Group>();
    Group& items_menu_layer = game_root.add<Group>();
    Group& interface_layer = game_root.add<Group>();
    Group& effects_layer = game_root.add<Group>();
};

}  // namespace fornelo
