/*
 * Checks how chosen items reach the pizza and how they are stacked. The Choosing fixture joins the
 * kitchen's parts by hand round a small catalogue, so its tests can look into the pizza's list.
 * The Placing tests play the whole app and judge by the pictures on the screen. In both, a choice
 * in the navigator comes first and a touch on the table then places the item.
 */
#include <set>

#include <gmock/gmock.h>

#include "kitchen/choosing/chooser.h"
#include "kitchen/game/table.h"
#include "support/kitchen_player.h"

namespace fornelo {
namespace {

using kitchen_player::choose;
using kitchen_player::drop;
using kitchen_player::enter_kitchen;
using kitchen_player::next;
using Names = std::vector<std::string>;

/// The place among all that is on the screen, bottom first, of the first picture named so.
std::ptrdiff_t place_of(const TestApp& game, std::string_view prefix) {
    // Returns the number of objects when nothing matches, so a missing picture seems to lie on
    // top.
    const std::vector<Seen> seen = game.objects();
    return std::ranges::find_if(seen,
                                [&](const Seen& one) { return one.name.starts_with(prefix); }) -
           seen.begin();
}

void expect_near(Vec2 seen, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(seen.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(seen.y, expected.y, 1e-6) << what;
}

/// The parts of the kitchen that choose and place, over the menu, with a catalogue of their own:
/// the first dough, two of its sauces, a cheese, and a layer that is no sauce.
class Choosing : public testing::Test {
protected:
    // Runs after all members are built. A dough has to lie on the table before the sauces are
    // offered, which is why dough1 leads each expected list.
    Choosing() {
        chooser.offer(Step::dough);
        chooser.select_first_dough();
        chooser.offer(Step::sauce);
    }

    std::vector<ItemRecord> small_catalogue() const {
        const std::vector<ItemRecord> all = make_items(game.frame.sounds.get_sfx_suffix());
        std::vector<ItemRecord> items;
        for (const char* name : {"dough1", "sauce", "sauce1-1", "sauce2-1", "cheese", "cheese1"}) {
            // The iterator is used without a check, so each of these names must exist in the full
            // catalogue.
            items.push_back(*std::ranges::find(all, name, &ItemRecord::name));
        }
        // Index 2 is sauce1-1, so the order of the names above matters. The copy keeps the sauce's
        // other fields and loses only its parent, which puts it at the top level, where one tap on
        // the navigator chooses it.
        ItemRecord oil = items[2];
        oil.name = "oil";
        oil.parent = "";
        oil.image_file_name = "navigator_0-4.png";
        oil.out_image = {"sauce_3-1.png"};
        items.push_back(oil);
        return items;
    }

    Names placed_names() const {
        Names names;
        for (const PlacedItem& item : pizza.placed_items()) {
            names.push_back(item.record->name);
        }
        return names;
    }

    void touch_the_table() {
        game.down(spot);
        game.up(spot);
    }

    TestApp game;
    // The comma expression starts the app while the members are being built, so the menu is up
    // before the kitchen adds its group to the stage. Members are built in the order they are
    // declared, and later ones refer to earlier ones, so this order has to stay.
    const bool menu_is_up = (game.start(), true);
    const std::vector<ItemRecord> items = small_catalogue();
    Kitchen kitchen{game.engine.stage.add<Group>(), game.frame};
    Table table{kitchen};
    Pizza pizza{kitchen};
    Bursts bursts{kitchen};
    StepButtons buttons{kitchen, game.app.lib_crosspromo_icon(), {}};
    Dragging dragging{kitchen, pizza, bursts};
    Chooser chooser{kitchen, items, pizza, dragging, buttons};
    const Vec2 spot{150, 300};
};

TEST_F(Choosing, ANewSauceTakesTheOldOnesPlaceAndLiesOnTop) {
    choose(game, "navigator_1.png", "sauce_1_menu.png");
    choose(game, "navigator_2.png", "cheese_1_menu.png");
    touch_the_table();
    game.tap("navigator_0-4.png");
    choose(game, "navigator_1.png", "sauce_2_menu.png");

    // The second sauce takes over slot 1 of the list, although the cheese and the oil were placed
    // before it.
    EXPECT_EQ(placed_names(), (Names{"dough1", "sauce2-1", "cheese1", "oil"}));
    EXPECT_TRUE(game.objects_named("sauce_1-1.png").empty());
    // The list and the layer differ on purpose here: slot 1 holds the sauce, but its picture is
    // the layer's last child and is thus drawn on top.
    EXPECT_EQ(kitchen.base_layer.children().back(), &pizza.placed_items()[1].image());
}

TEST_F(Choosing, OnlyASauceDisarmsTheTable) {
    choose(game, "navigator_2.png", "cheese_1_menu.png");
    game.tap("navigator_0-4.png");
    touch_the_table();
    // The tap on the navigator lays the first oil and the touch adds the second. No cheese
    // appears, because the later choice has replaced it.
    EXPECT_EQ(placed_names(), (Names{"dough1", "oil", "oil"})) << "a copy of the layer chosen last";
    EXPECT_EQ(game.objects_named("sauce_3-1.png").size(), 2);

    choose(game, "navigator_1.png", "sauce_1_menu.png");
    touch_the_table();
    // The touch after the sauce adds nothing, neither another sauce nor another oil.
    EXPECT_EQ(placed_names(), (Names{"dough1", "oil", "oil", "sauce1-1"}));
}

TEST(Placing, AnEggsYolkLiesOnItsWhiteAndEachBakesOnItsOwn) {
    TestApp game;
    enter_kitchen(game);
    next(game, 2);
    choose(game, "navigator_6.png", "addons_1_menu.png");
    const Vec2 finger{150, 300};
    // A held item floats 40 above the finger, so for a touch at y 300 its centre is at 260.
    const Vec2 on_the_finger = finger - Vec2{0, 40};
    game.down(finger);
    const Seen white = game.objects_named("addons_1-1.png").at(0);
    const Seen yolk = game.objects_named("addons_1_front-1.png").at(0);
    expect_near(white.centre(), on_the_finger, "the white");
    expect_near(yolk.centre(), on_the_finger, "the yolk");
    EXPECT_EQ(white.object->x_scale, 0.6);
    EXPECT_EQ(yolk.object->x_scale, 1);
    EXPECT_EQ(yolk.object->rotation, white.object->rotation);
    // The alpha kept in Seen is the value at the time of the look; the checks after the release
    // read the live object instead.
    EXPECT_EQ(white.alpha, 0.6);
    EXPECT_EQ(yolk.alpha, 0.6);

    game.up(finger);
    game.wait(300);
    EXPECT_EQ(yolk.object->alpha, 1);
    EXPECT_EQ(white.object->alpha, 0.6) << "the white stays clear until it is baked";
    EXPECT_EQ(white.object->x_scale, 1);
    expect_near(yolk.object->position(), on_the_finger, "the yolk, after its shake");
    // The baked pair already lies above the raw one, with an alpha of 0. Baking can then swap the
    // pictures without changing their order.
    const std::vector<std::string_view> bottom_up = {"addons_1-1.png", "addons_1_front-1.png",
                                                     "addons_1-2.png", "addons_1_front-2.png"};
    for (std::size_t below = 0; below + 1 < bottom_up.size(); ++below) {
        EXPECT_LT(place_of(game, bottom_up[below]), place_of(game, bottom_up[below + 1]));
    }
    EXPECT_EQ(game.objects_named("addons_1-2.png").at(0).alpha, 0);
    EXPECT_EQ(game.objects_named("addons_1_front-2.png").at(0).alpha, 0);

    next(game);
    EXPECT_TRUE(game.shows("addons_1-2.png") && game.shows("addons_1_front-2.png"));
    EXPECT_FALSE(game.shows("addons_1-1.png") || game.shows("addons_1_front-1.png"));
}

TEST(Placing, TwoFieryRecordsBurstIntoFlameWhereTheyLand) {
    TestApp game;
    enter_kitchen(game);
    next(game, 3);
    const Emitter& flame = *game.engine.particles.find("FlameEmmiter");
    choose(game, "navigator_9.png", "ketchup_1_menu.png");
    // The first record has to land without any flame, so the one seen later can only come from the
    // second.
    game.tap(Vec2{120, 260});
    EXPECT_TRUE(flame.particles().empty());

    choose(game, "navigator_9.png", "ketchup_4_menu.png");
    game.down({140, 250});
    game.move({180, 300});
    EXPECT_TRUE(flame.particles().empty()) << "not before it lands";
    game.up({180, 300});
    ASSERT_EQ(flame.particles().size(), 1);
    expect_near(flame.particles()[0].position, game.objects_named("ketchup_4-").at(0).centre(),
                "the flame");
    const DisplayObject* topmost_effect = flame.parent()->children().back();
    // The last child is drawn on top, so the flame isn't hidden by its siblings.
    EXPECT_EQ(topmost_effect, &flame);
    game.wait(600);
    EXPECT_TRUE(flame.particles().empty());
}

TEST(Placing, StarWandsStandSquareToTheTableAboveThePizza) {
    TestApp game;
    enter_kitchen(game);
    next(game, 3);
    choose(game, "navigator_9.png", "ketchup_5_menu.png");
    drop(game, 1);
    choose(game, "navigator_11.png", "toy_8_menu.png");
    drop(game, 12, 1);

    // A set keeps each angle once. Its size then shows whether the twelve wands were turned
    // differently.
    std::set<double> turns;
    for (const Seen& wand : game.objects_named("toy_8-")) {
        turns.insert(wand.object->rotation);
    }
    EXPECT_THAT(turns, testing::Each(testing::AnyOf(90, 180, 270, 360)));
    // Also rules out an empty set, for which the check on each angle would pass.
    EXPECT_GT(turns.size(), 1U);
    EXPECT_LT(place_of(game, "dough_13.png"), place_of(game, "ketchup_5.png"));
    EXPECT_LT(place_of(game, "ketchup_5.png"), place_of(game, "toy_8-"));
    EXPECT_LT(place_of(game, "toy_8-"), place_of(game, "topmenu_bg.png"));
}

}  // namespace
}  // namespace fornelo
