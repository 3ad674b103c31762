/*
 * Sends a pizza through the oven and checks the screen at fixed times after the tap on Next. The
 * fixture prepares the pizza and notes its resting place and the time of the tap; wait_until()
 * then moves the clock to a time on that scale, so the times within a test must rise. Further
 * fixtures pass other options to the same set-up, to vary the screen or the device. Most expected
 * boxes are worked out from the layout, so they fit different screens.
 */
#include <gtest/gtest.h>

#include "host/devices.h"
#include "support/kitchen_player.h"

namespace fornelo {
namespace {

using kitchen_player::choose;
using kitchen_player::drop;
using kitchen_player::enter_kitchen;
using kitchen_player::next;

// Adds up the opacity of pictures that fade into each other: two at 0.3 and 0.7 give 1, and a
// group that has gone out gives 0.
double total_alpha(const std::vector<Seen>& seen) {
    double total = 0;
    for (const Seen& one : seen) {
        total += one.alpha;
    }
    return total;
}

// Scales the box's size and its centre's distance from the middle of the screen alike, as a zoom
// of the whole scene does. At 0.7, a box 100 wide whose centre lies 50 below the middle becomes 70
// wide and lies 35 below it.
Box scaled_about_centre(const Box& box, double scale) {
    const Vec2 centre = Screen::centre + (box.centre() - Screen::centre) * scale;
    return Box::around(centre, {box.width() * scale, box.height() * scale});
}

void expect_box(const Box& seen, const Box& expected, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(seen.left, expected.left, 1e-6);
    EXPECT_NEAR(seen.top, expected.top, 1e-6);
    EXPECT_NEAR(seen.right, expected.right, 1e-6);
    EXPECT_NEAR(seen.bottom, expected.bottom, 1e-6);
}

/// The rectangles along the foot of the screen, the back strip first.
std::vector<Seen> progress_bar(const TestApp& game) {
    std::vector<Seen> strips;
    for (const Seen& seen : game.objects()) {
        // Recognised by kind and place, since the strips are found without a name. The order of
        // objects() is kept, bottom first, so the back strip comes before the fill.
        if (seen.kind == "rect" &&
            std::abs(seen.box.bottom - game.frame.layout.visible.bottom) < 1e-6) {
            strips.push_back(seen);
        }
    }
    return strips;
}

/// A bare pizza with one topping, just sent into the oven.
class Oven : public testing::Test {
protected:
    explicit Oven(const TestOptions& options = {}) : game(options) {}

    void SetUp() override {
        enter_kitchen(game);
        next(game, 2);
        choose(game, "navigator_3.png", "meat_1_menu.png");
        drop(game, 1);
        game.wait(1000);
        // Read before the tap, since afterwards the pizza is zoomed and moved. Later checks
        // compare with this box.
        at_rest = game.objects_named("dough_11.png").at(0).box;
        tapped = game.now();
        game.tap("button_next_11.png");
    }

    /// Runs on to that time after the tap on Next.
    void wait_until(Millis time) { game.wait(tapped + time - game.now()); }

    // Members are built in the order they are declared. The layout and the margin below read from
    // the game, so it has to come first.
    TestApp game;
    const Layout& layout = game.frame.layout;
    // How far the visible area reaches above y 0: with a top of -40 the margin is 40.
    const double margin = -layout.visible.top;
    Box at_rest;
    Millis tapped = 0;
};

TEST_F(Oven, ZoomsOutBakesInsideAndServesOnTheTable) {
    wait_until(700);
    expect_box(game.objects_named("dough_11.png").at(0).box, scaled_about_centre(at_rest, 0.7),
               "the pizza, zoomed out, before the shovel lifts it");
    expect_box(game.find("scene-1_bg.png").box,
               scaled_about_centre(Box::around(Screen::centre, {515, 1007}), 0.7), "the worktop");

    wait_until(7000);
    // The same as 30 plus the visible top, so the shift follows the screen: with a margin of 40 it
    // is -10.
    const double in_the_oven = 30 - margin;
    expect_box(game.objects_named("dough_11.png").at(0).box,
               Box::around(at_rest.centre() + Vec2{0, in_the_oven}, at_rest.size()),
               "the pizza in the oven, at full size");
    const double below_the_screen = layout.calcYBottom(layout.visible.height());
    // 160 - 180 puts the left edge at -20, which centres a shovel 360 wide on x 160.
    expect_box(game.find("scene_shovel.png").box,
               Box::at({160 - 180, in_the_oven + below_the_screen}, {360, 619}), "the shovel");
    expect_box(game.find("scene-2_bg.png").box, layout.visible, "the oven");
    for (const Seen& fire : game.objects_named("scene-2_fire-")) {
        expect_box(fire.box, Box::around({160, layout.calcY(70)}, {386, 252}), fire.name);
    }
    // Without this the loop below would pass when there are no filters at all.
    ASSERT_EQ(game.objects_named("scene-2_filter-").size(), 2);
    for (const Seen& filter : game.objects_named("scene-2_filter-")) {
        expect_box(filter.box, Box::around(Screen::centre, {360, 570}), filter.name);
    }
    const Box& screen = layout.visible;
    const std::vector<Seen> strips = progress_bar(game);
    ASSERT_EQ(strips.size(), 2);
    expect_box(strips[0].box, Box::at({screen.left, screen.bottom - 10}, {screen.width(), 10}),
               "the progress bar");
    const Box fill = strips[1].box;
    EXPECT_NEAR(fill.left, screen.left, 0.5);
    // The bar starts at 2700 and takes 6000, so at 7000 it is 4300 / 6000 full, about 72 percent:
    // 258 of a width of 360. Multiplying by the width first keeps the division from being done in
    // integers.
    EXPECT_NEAR(fill.width(), screen.width() * (7000 - 2700) / 6000, 0.5);

    wait_until(14'000);
    expect_box(game.find("dough_13.png").box, at_rest, "the pizza, back where it was");
    expect_box(game.find("scene-3_bg.png").box, Box::around(Screen::centre, {700, 713}),
               "the serving table");
}

/// Pink on dark grey, whatever the screen.
class OvenBar : public Oven, public testing::WithParamInterface<TestOptions> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so it can already be read here.
    OvenBar() : Oven(GetParam()) {}
};

TEST_P(OvenBar, FillsPinkOverDarkGrey) {
    wait_until(7000);
    const Bitmap shot = game.screenshot();
    const Box& screen = layout.visible;
    const double filled = screen.left + screen.width() * (7000 - 2700) / 6000;
    // The bar is 10 high, so 5 above the foot is its middle.
    const double y = screen.bottom - 5;
    // Samples near both ends and in the middle of the filled part. The distance of 2 keeps them
    // off the moving edge, where a pixel could be a blend.
    for (const double x : {screen.left + 2, (screen.left + filled) / 2, filled - 2}) {
        EXPECT_EQ(game.pixel(shot, {x, y}), (Pixel{255, 153, 247, 255})) << "filled at " << x;
    }
    for (const double x : {filled + 2, (filled + screen.right) / 2, screen.right - 2}) {
        EXPECT_EQ(game.pixel(shot, {x, y}), (Pixel{51, 51, 51, 255})) << "still to fill at " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OvenBar,
    testing::Values(TestOptions{}, TestOptions{.screen = {1080, 2520}, .insets = {40, 0, 30, 0}},
                    TestOptions{.screen = {1536, 2048}}),
    [](const testing::TestParamInfo<TestOptions>& info) {
        // Test names may hold only letters, digits and underscores and must differ, so each screen
        // needs a size of its own. A screen of 1080 by 2520 becomes 1080x2520.
        return std::to_string(info.param.screen.width) + "x" +
               std::to_string(info.param.screen.height);
    });

TEST_F(Oven, TheFireGoesOutAtOnceAndIsClearedAwayWithTheShovel) {
    // Looks two frames before the moment and then two frames after it, which leaves room for the
    // frame in which the change takes effect.
    wait_until(12'000 - Rig::two_frames);
    ASSERT_EQ(game.objects_named("scene-2_fire-").size(), 3);
    EXPECT_GE(total_alpha(game.objects_named("scene-2_fire-")), 1) << "one frame burns whole";
    EXPECT_NEAR(total_alpha(game.objects_named("scene-2_filter-")), 1, 1e-6);

    wait_until(12'000 + Rig::two_frames);
    EXPECT_EQ(total_alpha(game.objects_named("scene-2_fire-")), 0);
    EXPECT_EQ(total_alpha(game.objects_named("scene-2_filter-")), 0);
    // The six are three fires, two filters and the oven's background. The fires and filters are
    // invisible now, but still on the stage.
    EXPECT_EQ(game.objects_named("scene-2_").size(), 6)
        << "the oven stays, under the table that comes";

    wait_until(15'000 - Rig::two_frames);
    EXPECT_EQ(game.objects_named("scene-2_").size(), 6);
    EXPECT_TRUE(game.shows("scene_shovel.png"));

    wait_until(15'000 + Rig::two_frames);
    EXPECT_TRUE(game.objects_named("scene-2_").empty());
    EXPECT_FALSE(game.shows("scene_shovel.png"));
}

TEST_F(Oven, LeavesTheLayersInTheirOrderAndPlace) {
    wait_until(15'000 + Rig::two_frames);
    const std::vector<Seen> seen = game.objects();
    // A name that isn't found gives seen.size(), which is larger than any real place.
    const auto place_of = [&](std::string_view name) {
        return std::ranges::find(seen, name, &Seen::name) - seen.begin();
    };
    const std::vector<std::string_view> bottom_up = {
        "scene-3_bg.png", "scene_plate-1.png", "dough_1_shadow.png", "dough_13.png",
        "meat_1-2.png",   "topmenu_bg.png",    "button_next_11.png"};
    for (std::size_t below = 0; below + 1 < bottom_up.size(); ++below) {
        EXPECT_LT(place_of(bottom_up[below]), place_of(bottom_up[below + 1]))
            << bottom_up[below] << " under " << bottom_up[below + 1];
    }
    // A missing picture would count as lying above the rest. With the top one known to be there,
    // the chain of comparisons proves the same for those below it.
    EXPECT_LT(place_of("button_next_11.png"), seen.size());
    expect_box(game.find("dough_13.png").box, at_rest, "the pizza");
}

DeviceInfo old_device() {
    DeviceInfo device = ios_device();
    device.architecture = "iPhone2,1";
    return device;
}

/// Too slow for the fire's flicker and the heat.
class OvenOnAnOldDevice : public Oven {
protected:
    OvenOnAnOldDevice() : Oven({.device = old_device()}) {}
};

TEST_F(OvenOnAnOldDevice, KeepsOneSteadyFireOnTheSameTimeline) {
    for (const Millis time : {3000, 7000, 11'000}) {
        wait_until(time);
        // An assertion that stops the test, since the next line reads the first fire.
        ASSERT_EQ(game.objects_named("scene-2_fire-").size(), 1);
        EXPECT_EQ(game.objects_named("scene-2_fire-").at(0).alpha, 1) << time;
        EXPECT_TRUE(game.objects_named("scene-2_filter-").empty());
    }
    wait_until(12'000 + Rig::two_frames);
    EXPECT_EQ(game.objects_named("scene-2_fire-").at(0).alpha, 0);
    wait_until(15'000 - Rig::two_frames);
    // The button returns only when the oven is cleared away, at 15,000 as on other devices.
    EXPECT_FALSE(game.shows("button_next_11.png"));
    wait_until(15'000 + Rig::two_frames);
    EXPECT_TRUE(game.objects_named("scene-2_").empty());
    EXPECT_TRUE(game.shows("button_next_11.png"));
}

}  // namespace
}  // namespace fornelo
