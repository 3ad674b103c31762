/*
 * Tests the slicing game at two depths. One fixture holds a bare playfield with a single item on
 * it, so that cuts, points and lost items can be checked exactly. The other runs the whole game,
 * from the demo through play to the win, and acts only by taps and swipes. Items are thrown at
 * random there, so those tests wait for a condition instead of a fixed moment.
 */
#include "kitchen/slicer/game_slicer.h"

#include "../mini_game_table.h"
#include "frame/mathlib.h"
#include "kitchen/slicer/playfield.h"
#include "support/slicer_player.h"

namespace fornelo::game_slicer {
namespace {

constexpr auto close_button = "menu_close_11.png";
constexpr auto help_button = "menu_help_11.png";
// Once this has passed, the demo is over and swipes count.
constexpr Millis demo_time = 2500;

struct SlicerTable : MiniGameTable {
    explicit SlicerTable(const TestOptions& options = {}) : MiniGameTable(options) {
        game = startGame(engine.stage, app.toolkit(), count_exit(), *table);
    }

    /// What the meter shows once its bar has come to rest.
    long score() {
        // The bar moves to its new length over time, so a reading taken at once would be too low
        // or too high. Its scale is the share of the winning score: 0.25 stands for a quarter of
        // `Score::winning`.
        wait(150);
        return std::lround(find("minigame_meter-bar.png").object->x_scale * Score::winning);
    }

    // Toys come at random, so pizzas are cut meanwhile to keep the game going until one flies. An
    // assertion that fails here leaves only this helper, not the test that called it.
    void knock_a_toy() {
        ASSERT_TRUE(
            cut_pizzas_until(*this, [&] { return !flying(*this, "minigame_toy").empty(); }));
        slash(*this, flying(*this, "minigame_toy").front().centre());
    }
};

/// A playfield on its own, with one item at rest on it.
struct OneItem : MiniGameTable {
    // An item without pictures of its own for the halves or quarters falls back on the picture of
    // the stage before. Members are set up in the order of their declaration, so `field` must stay
    // above `piece`, and `halves` above `quarters`.
    explicit OneItem(const SliceItem& item)
        : image(item.image),
          halves(item.halves ? item.halves : item.image),
          quarters(item.quarters ? item.quarters : halves),
          piece(field.place(item, place)) {
        engine.physics.start();
    }

    // One long step from `through - half_way` to `through + half_way`, with the current point
    // given first. Returns whether the playfield cut anything.
    bool cut(Vec2 through, Vec2 half_way) {
        return field.check_slice({through + half_way, through - half_way});
    }

    static constexpr Vec2 place{160, 200};
    std::vector<int> points;
    Playfield& field =
        engine.stage.add<Playfield>(frame, *table, [this](int each) { points.push_back(each); });
    std::string image;
    std::string halves;    ///< Show the cut.
    std::string quarters;  ///< Show both cuts.
    Piece& piece;
};

TEST(SlicerCut, HalvesPartFromWhereTheWholeWasAndSquareToTheSwipeHoweverItHasSpun) {
    // Turns below zero and beyond a full circle are included, since a spinning piece can reach
    // both.
    for (const double rotation : {0, 70, 200, -500}) {
        OneItem app(slice_items.front());
        app.piece.rotation = rotation;
        ASSERT_TRUE(app.cut(app.place, {60, 0}));

        EXPECT_FALSE(app.shows(app.image));
        const auto halves = app.all(app.halves);
        ASSERT_EQ(halves.size(), 2);
        // A level swipe leaves one half above the other, each 35 high. Together they must fill the
        // 70 of the whole, around the same centre, or the piece would seem to jump when cut.
        const Box both = halves[0].box.joined(halves[1].box);
        EXPECT_NEAR(lengthOf(both.centre(), app.place), 0, 1e-6) << rotation;
        EXPECT_NEAR(halves[0].box.height(), 35, 1e-6) << rotation;
        EXPECT_NEAR(both.height(), 70, 1e-6) << rotation;

        app.wait(50);
        const auto later = app.all(app.halves);
        // The halves move apart only up and down, square to the swipe, and neither changes sides.
        EXPECT_NEAR(later[0].centre().x, later[1].centre().x, 0.01) << rotation;
        EXPECT_TRUE(later[0].box.overlap(later[1].box).empty()) << rotation;
        EXPECT_EQ(later[0].centre().y < later[1].centre().y,
                  halves[0].centre().y < halves[1].centre().y);
    }
}

TEST(SlicerCut, AHalfIsSafeAtFirstThenFallsIntoQuartersWhichAreNeverCut) {
    OneItem app(slice_items.front());
    app.cut(app.place, {0, 60});
    // The same swipe again, with no time between, must not cut the new halves.
    EXPECT_FALSE(app.cut(app.place, {0, 60}));

    app.wait(120);
    const Seen left = app.all(app.halves).front();
    const Vec2 height = left.object->position();
    // The first cut was upright, so the halves lie side by side. This stroke is 300 wide and
    // passes through both, which makes four quarters at once.
    ASSERT_TRUE(app.cut(height, {150, 0}));
    const auto quarters = app.all(app.quarters);
    ASSERT_THAT(quarters, testing::SizeIs(4));
    // The sheet of quarters has two columns and two rows, numbered along the rows, so the left
    // half turns into frames 1 and 3, upper before lower.
    EXPECT_EQ(quarters[0].frame, 1);
    EXPECT_EQ(quarters[1].frame, 3);
    const Box both = quarters[0].box.joined(quarters[1].box);
    EXPECT_NEAR(lengthOf(both.centre(), left.centre()), 0, 0.01);
    EXPECT_LT(quarters[0].centre().y, quarters[1].centre().y);

    app.wait(120);
    EXPECT_FALSE(app.cut(app.all(app.quarters).front().object->position(), {150, 0}));
    app.wait(3000);
    // One point for the whole and one for each half. The quarters that then drop off the screen
    // add and cost nothing.
    EXPECT_THAT(app.points, testing::ElementsAre(1, 1, 1));
    EXPECT_EQ(app.heard("game_slicer_emmiter"), 3);
    EXPECT_FALSE(app.shows(app.quarters));
}

TEST(SlicerCut, EveryPizzaShowsItsCutInItsHalvesAndQuarters) {
    for (const SliceItem& item : slice_items) {
        if (item.group == ItemGroup::pizza) {
            OneItem app(item);
            // Equal names would mean that the fixture had fallen back, and that the pizza has no
            // picture of its cut.
            EXPECT_NE(app.halves, app.image);
            EXPECT_NE(app.quarters, app.halves);
            app.cut(app.place, {0, 60});
            EXPECT_EQ(app.all(app.halves).size(), 2) << app.image;
            app.wait(120);
            app.cut(app.all(app.halves).front().object->position(), {150, 0});
            EXPECT_EQ(app.all(app.quarters).size(), 4) << app.image;
        }
    }
}

TEST(SlicerCut, AToyIsKnockedAlongTheSwipeOnceAndShakesTheTable) {
    OneItem app(slice_items.back());
    // The push must follow the swipe on the screen, whichever way the toy is turned.
    app.piece.rotation = 130;
    app.cut(app.place, {60, 0});
    // A second hit in the same moment must neither cost another point nor sound again.
    app.cut(app.place, {60, 0});
    app.wait(50);
    EXPECT_GT(app.piece.x, app.place.x + 20);
    EXPECT_NE(app.table->position(), Vec2{});

    app.wait(3000);
    EXPECT_THAT(app.points, testing::ElementsAre(-1));
    EXPECT_EQ(app.heard("toy"), 1);
    EXPECT_EQ(app.table->position(), Vec2{});
}

TEST(SlicerCut, LosingAWholeItemCostsWhatCuttingItGivesButAToyIsFree) {
    // Each row of `slice_items` with the points for letting it drop: the value of a cut with its
    // sign turned. Row 0 gives 1 when cut and so costs 1 when lost, while losing row 7 brings 2.
    // An empty list means that no points were reported at all.
    const std::pair<int, std::vector<int>> cases[] = {{0, {-1}}, {6, {-2}}, {7, {2}}, {8, {}}};
    for (const auto& [row, points] : cases) {
        OneItem app(slice_items[row]);
        app.wait(3000);
        EXPECT_EQ(app.points, points) << app.image;
        EXPECT_FALSE(app.shows(app.image));
    }
}

TEST(Slicer, TheDemoCutsAPizzaByItselfForNoPoints) {
    SlicerTable app;
    app.wait(900);
    // Comes before the demo's own cut and must do nothing: the pizza is still whole and at the
    // centre.
    slash(app, Screen::centre);
    ASSERT_EQ(flying(app, "minigame_pizza").size(), 1);
    const Seen pizza = flying(app, "minigame_pizza").front();
    EXPECT_EQ(pizza.centre(), Screen::centre);
    EXPECT_FALSE(app.shows(close_button));

    app.wait(150);
    // The pizza is random, so its row is looked up by the picture seen. The result is used
    // unchecked, which relies on each flying picture being in `slice_items`.
    const SliceItem& item = *std::ranges::find(slice_items, pizza.name, &SliceItem::image);
    EXPECT_EQ(app.all(item.halves).size(), 2);
    EXPECT_EQ(app.heard("sword"), 1);

    // Brings the clock to 2550, just past the demo.
    app.wait(1500);
    EXPECT_EQ(app.score(), 0);
    EXPECT_EQ(app.all("minigame_osd.png").size(), 1);
}

TEST(Slicer, CuttingWhatIsSeenRaisesTheLevelsAndWins) {
    SlicerTable app;
    app.wait(demo_time);
    ASSERT_TRUE(cut_pizzas_until(app, [&] { return app.all("minigame_osd.png").size() == 2; }));
    // Level 2 begins at 11 points. Reading the meter takes 150 ms, in which the score may still
    // change, hence the margin of 1.
    EXPECT_NEAR(app.score(), 11, 1);

    ASSERT_TRUE(win_slicer(app));
    EXPECT_EQ(app.heard("applause"), 1);
    app.wait(1900);
    EXPECT_FALSE(app.shows("game_cup.png"));
    app.wait(3000);
    EXPECT_EQ(app.engine.particles.find("ConfettEmmiter")->particles().size(), 72);

    app.tap("button_ok.png");
    ASSERT_TRUE(app.wait_until([&] { return app.exits > 0; }));
    app.expect_left_without_a_trace();
}

TEST(Slicer, TheHelpFreezesTheGameUntilItIsClosed) {
    SlicerTable app;
    app.wait(demo_time + 500);
    app.tap(help_button);
    const Seen item = flying(app, "minigame_").front();
    slash(app, item.centre());
    app.wait(5000);
    EXPECT_TRUE(app.shows("minigame_help.png"));
    // Unmoved and uncut after five seconds: neither the swipe nor the physics reached it.
    EXPECT_EQ(app.find(item.name).box, item.box);
    EXPECT_EQ(app.stats().bodies, 5) << "four walls and the item";

    app.tap(close_button);
    app.wait(900);
    EXPECT_FALSE(app.shows("minigame_help.png"));
    // The sixth body is a newly thrown item, so the game runs again.
    EXPECT_EQ(app.stats().bodies, 6);
}

TEST(Slicer, LeavesOnlyOnAYes) {
    SlicerTable app;
    app.wait(demo_time);
    app.tap(close_button);
    EXPECT_TRUE(app.shows("title_quit.png"));
    app.game->onBackButtonPressed();
    EXPECT_FALSE(app.shows("title_quit.png"));

    ASSERT_TRUE(win_slicer(app));
    // Right after the win the cup is not up yet, so the button tapped next answers the question
    // that the back button raised.
    app.game->onBackButtonPressed();
    app.tap("button_ok.png");
    ASSERT_TRUE(app.wait_until([&] { return app.exits > 0; }, 500));
    app.expect_left_without_a_trace();
}

TEST(Slicer, CanBeLeftInEveryState) {
    const std::pair<const char*, std::function<void(SlicerTable&)>> states[] = {
        {"demo", [](auto& app) { app.wait(500); }},
        {"demo cut", [](auto& app) { app.wait(1050); }},
        {"shaking",
         [](auto& app) {
             app.wait(demo_time);
             app.knock_a_toy();
             app.wait(50);
         }},
        {"help",
         [](auto& app) {
             app.wait(demo_time);
             app.tap(help_button);
             // Here the back button only closes the help, which brings the help button back; the
             // second press, in the loop below, leaves the game.
             app.game->onBackButtonPressed();
             EXPECT_TRUE(app.shows(help_button));
         }},
        {"won",
         [](auto& app) {
             app.wait(demo_time);
             EXPECT_TRUE(win_slicer(app));
         }},
    };
    for (const auto& [name, reach] : states) {
        SCOPED_TRACE(name);
        // With the popups hidden, one press of the back button leaves at once instead of asking
        // first.
        SlicerTable app({.config = {{"hide_minigame_popups", true}}});
        reach(app);
        app.game->onBackButtonPressed();
        app.expect_left_without_a_trace();
    }
}

}  // namespace
}  // namespace fornelo::game_slicer
