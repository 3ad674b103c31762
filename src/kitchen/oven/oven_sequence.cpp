#include "kitchen/oven/oven_sequence.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "kitchen/oven/baking.h"
#include "kitchen/oven/vapours.h"

namespace fornelo {
namespace {

constexpr double zoomed_out = 0.7;
constexpr double rest_y = -Screen::centre.y;
constexpr double shovel_row = 100;
constexpr Millis dissolve_time = 250;
constexpr Millis bake_time = 5200;
constexpr Millis progress_time = 6000;
constexpr double progress_bar_height = 10;
constexpr Color back_strip_colour{0.2, 0.2, 0.2};
constexpr Color front_strip_colour{1, 0.6, 0.9686274509803922};
constexpr Millis clock_delay = 1200;
constexpr double clock_volume = 0.2;
const std::string shovel_file = "scene_shovel.png";

}  // namespace

OvenSequence::OvenSequence(const Kitchen& kitchen, Table& table, Pizza& pizza, Callback on_done)
    : kitchen_(kitchen),
      table_(table),
      pizza_(pizza),
      on_done_(std::move(on_done)),
      below_y_(kitchen.layout.calcYBottom(kitchen.layout.visible.height())),
      shovel_in_y_(kitchen.layout.calcYBottom(shovel_row) + kitchen.pizza_y_offset),
      oven_y_(rest_y - kitchen.pizza_y_offset + 2 * kitchen.layout.visible.top) {
    std::vector<std::string> going_in = OvenInterior::pictures(kitchen.layout);
    going_in.push_back(shovel_file);
    pictures_ahead_ = kitchen.game_root.engine().textures.ask_ahead(going_in);
    zoom_out();
}

void OvenSequence::stop_sounds() {
    kitchen_.sounds.stopFireSound();
    kitchen_.sounds.ovenHourStop();
}

// The zoom takes the table and the pizza above the navigator, under the items menu.
void OvenSequence::zoom_out() {
    oven_zoom_group_ = kitchen_.game_root.add<Group>(Screen::centre);
    kitchen_.game_root.insert_above(kitchen_.navigator_layer, *oven_zoom_group_);
    for (Group* group : {&kitchen_.tableGroup, &kitchen_.pizza_group}) {
        oven_zoom_group_->insert(*group);
        group->set_position(-Screen::centre);
    }
    oven_zoom_group_->tween(
        {.time = 200, .scale = zoomed_out, .on_complete = [this] { bring_shovel(); }});
}

void OvenSequence::bring_shovel() {
    // Zoomed out, the screen reaches further down.
    const double screen_bottom =
        Screen::centre.y + kitchen_.layout.visible.height() / 2 / zoomed_out;
    shovel_ = kitchen_.shovelGroup.add<Image>(
        {.file = shovel_file,
         .size = Size{360, 619},
         .position = {Screen::centre.x, std::max(below_y_, screen_bottom)},
         .anchor = anchors::top_centre});
    play_shovel_sound(Slide::in);
    slide(*shovel_, Slide::in, shovel_in_y_, 1000, [this] { carry_pizza_away(); });
}

void OvenSequence::carry_pizza_away() {
    oven_zoom_group_->after(clock_delay, [this] { start_clock(); });
    slide(kitchen_.pizza_group, Slide::out, below_y_, 1500, [this] { enter_oven(); });
}

void OvenSequence::start_clock() {
    kitchen_.sounds.ovenHourStart(clock_volume);
}

// The worktop fades out above the whole oven, as large as it was, so nothing jumps or dips to
// black.
void OvenSequence::enter_oven() {
    oven_zoom_group_->set_scale(1);
    table_.fade_out_kitchen_background(zoomed_out, dissolve_time);
    interior_ = kitchen_.oven_layer.add<OvenInterior>(kitchen_);
    std::vector<std::string> coming_out = Table::serving_pictures(pizza_.chosen_dough());
    const auto steam = pizza_steam({}).type.images;
    coming_out.insert(coming_out.end(), steam.begin(), steam.end());
    pictures_ahead_ = kitchen_.game_root.engine().textures.ask_ahead(coming_out);
    add_progress_bar();
    kitchen_.sounds.fireSound(1);
    play_shovel_sound(Slide::in);
    slide(kitchen_.pizza_group, Slide::in, oven_y_, 1000, [this] { withdraw_shovel({}); });
    bake_items(pizza_, bake_time, [this] { return_shovel(); });
}

void OvenSequence::withdraw_shovel(Callback then) {
    play_shovel_sound(Slide::out);
    slide(*shovel_, Slide::out, below_y_, 2000, std::move(then));
}

void OvenSequence::return_shovel() {
    slide(*shovel_, Slide::in, shovel_in_y_, 2000, [this] { take_pizza_out(); });
}

void OvenSequence::ring() {
    kitchen_.sounds.ovenHourStop();
    kitchen_.sounds.ovenEnd(1);
    oven_progress_bar_.remove();
}

void OvenSequence::take_pizza_out() {
    play_shovel_sound(Slide::out);
    slide(kitchen_.pizza_group, Slide::out, below_y_, 2000, [this] { serve(); });
}

// The fire goes out at once: it would show through the table as that fades in.
void OvenSequence::serve() {
    kitchen_.sounds.stopFireSound();
    interior_->stop_oven_effects();
    table_.serve(pizza_.chosen_dough(), dissolve_time);
    interior_->clear_oven_smoke();
    kitchen_.pizza_group.add<Emitter>(pizza_steam(pizza_.centre())).start();
    play_shovel_sound(Slide::in);
    slide(kitchen_.pizza_group, Slide::in, rest_y, 1000,
          [this] { withdraw_shovel([this] { finish(); }); });
}

void OvenSequence::finish() {
    pictures_ahead_.clear();
    interior_.remove();
    shovel_.remove();
    kitchen_.game_root.insert_above(kitchen_.oven_layer, kitchen_.tableGroup);
    kitchen_.game_root.insert_above(kitchen_.tableGroup, kitchen_.pizza_group);
    kitchen_.tableGroup.set_position({});
    kitchen_.pizza_group.set_position({});
    oven_zoom_group_.remove();
    on_done_();
}

void OvenSequence::add_progress_bar() {
    const Box& screen = kitchen_.layout.visible;
    oven_progress_bar_ = kitchen_.effects_layer.add<Group>(Vec2{screen.left, screen.bottom});
    const auto add_strip = [&](Color fill) -> Rect& {
        return oven_progress_bar_->add<Rect>({.size = Size{screen.width(), progress_bar_height},
                                              .anchor = anchors::bottom_left,
                                              .fill = fill});
    };
    add_strip(back_strip_colour);
    Rect& front = add_strip(front_strip_colour);
    front.x_scale = 0.001;
    front.tween({.time = progress_time, .x_scale = 1, .on_complete = [this] { ring(); }});
}

void OvenSequence::slide(DisplayObject& object, Slide direction, double y, Millis time,
                         Callback then) {
    const Easing easing = direction == Slide::in ? Easing::in_quad : Easing::out_quad;
    object.tween({.time = time, .y = y, .easing = easing, .on_complete = std::move(then)});
}

void OvenSequence::play_shovel_sound(Slide direction) {
    kitchen_.sounds.showelSound(1, direction == Slide::in, 0);
}

}  // namespace fornelo
