/*
 * Drives the kitchen by tapping pictures by name and waiting for scenes and buttons to come. The
 * larger steps are made of the smaller ones: `go_to_table` of `enter_kitchen` and `next`, the
 * assorted toppings of `choose` and `drop`.
 */
#include "support/kitchen_player.h"

#include "kitchen/items.h"

namespace fornelo::kitchen_player {
namespace {

constexpr Millis settling_time = 600;
constexpr int toppings_step = 3;

void wait_for_scene(TestApp& game, std::string_view name) {
    if (!game.wait_until([&] { return game.scene() == name; })) {
        throw std::runtime_error(fmt::format("the scene {} never came", name));
    }
    game.wait(settling_time);
}

}  // namespace

void enter_kitchen(TestApp& game) {
    game.start();
    game.tap("menu/button_start.png");
    wait_for_scene(game, "game");
}

void next(TestApp& game, int times) {
    for (int time = 0; time < times; ++time) {
        game.tap("button_next_11.png");
        // Waits before it looks, since the button just tapped may still be showing.
        do {
            game.wait(settling_time);
        } while (!game.shows("button_next_11.png") && !game.shows("button_home_11.png"));
    }
}

void go_to_table(TestApp& game) {
    enter_kitchen(game);
    next(game, 4);
}

void choose(TestApp& game, const std::string& category_icon, const std::string& icon) {
    game.tap(category_icon);
    // Only the icon's showing ends this, so it has to be on one of the category's pages.
    while (!game.shows(icon)) {
        game.tap("menu_next_11.png");
    }
    game.tap(icon);
}

void drop(TestApp& game, int count, int first) {
    // The seeds of a sunflower, a hundred to a layer.
    constexpr double golden_angle = 137.508;
    constexpr double radius = 100;
    constexpr Vec2 under_the_middle{160, 280};
    for (int spot = first; spot < first + count; ++spot) {
        // 37 and 100 share no factor, so a hundred spots in a row get a hundred different
        // distances, and even a few reach from the middle to the rim: spots 0, 1 and 2 lie at 0,
        // 61 and 86. The root keeps the outer parts as thickly strewn as the middle.
        const double distance = radius * std::sqrt(spot * 37 % 100 / 100.0);
        const Vec2 point = Transform::of(under_the_middle, spot * golden_angle)(Vec2{distance, 0});
        game.down(point);
        game.up(point);
    }
}

void drop_assorted_toppings(TestApp& game, int count) {
    const std::vector<ItemRecord> items = make_items("");
    std::vector<ItemRecord> toppings = items;
    std::erase_if(toppings, [](const ItemRecord& record) {
        return record.step != toppings_step || record.parent.empty();
    });
    int dropped = 0;
    int kinds_left = static_cast<int>(toppings.size());
    for (const ItemRecord& topping : toppings) {
        // Divides what is left by the kinds that are left, so that the shares add up to `count`:
        // 10 among three kinds gives 3, 3 and 4.
        const int share = (count - dropped) / kinds_left--;
        choose(game, std::ranges::find(items, topping.parent, &ItemRecord::name)->image_file_name,
               topping.image_file_name);
        // Each kind goes on at the spot where the last one stopped.
        drop(game, share, dropped);
        dropped += share;
    }
}

void leave(TestApp& game) {
    game.back();
    game.tap("button_ok.png");
    wait_for_scene(game, "menu");
}

}  // namespace fornelo::kitchen_player
