#include <gmock/gmock.h>

#include "devtools/fps.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

constexpr auto handle = "<°)))>{";

TEST(DeveloperTools, ActOnlyInADebugBuildAndOverrideOnlyInTheSimulator) {
    for (const bool debug : {false, true}) {
        for (const DeviceInfo& device : {simulator_device(), android_device()}) {
            TestApp game({.debug = debug, .device = device});
            game.start();
            EXPECT_EQ(game.shows(handle), debug);
            EXPECT_EQ(game.frame.mivora_settings.time_between_ads == 5,
                      debug && device.is_simulator());
        }
    }
}

TEST(DebugPanel, OpensOnATapOrALongDragAndOtherwiseSpringsBack) {
    TestApp game({.debug = true});
    game.start();
    const std::pair<double, bool> moves[] = {{-40, false}, {-50, true}, {-60, true}, {49, true},
                                             {2, false},   {0, true},   {50, false}};
    for (const auto& [distance, opens] : moves) {
        const Vec2 grip = game.find(handle).centre();
        game.drag(grip, grip + Vec2{distance, 0});
        game.wait(500);
        EXPECT_NEAR(game.find(handle).centre().x, opens ? 40.5 : 310.5, 0.01) << distance;
    }
}

TEST(DebugPanel, ItsButtonsWork) {
    TestApp game({.target = "itunes", .debug = true, .device = ios_device()});
    game.start();
    const auto press = [&](std::string_view label) {
        game.tap(label);
        game.wait(500);
    };
    press(handle);
    EXPECT_NEAR(game.find("Request IDFA").centre().y - game.find("Rate dialog").centre().y, 6 * 19,
                0.01);
    press("Request IDFA");
    EXPECT_THAT(game.journal.calls_to("native_utils"),
                testing::Contains("request_idfa_permission()"));
    press("Firebase data");
    EXPECT_TRUE(game.answer("SEND"));

    press("Rate dialog");
    press("button_ok.png");
    EXPECT_THAT(game.journal.values("url", "url"), testing::SizeIs(1));
    press(handle);
    press("Win popup");
    EXPECT_TRUE(game.shows("game_cup.png"));
}

TEST(Console, KeepsTheNewestLineAtTheBottomAndDropsWhatRisesOutOfItsArea) {
    TestApp game;
    Console console(game.frame, game.engine.stage);
    console.print("before");
    console.start({.height = 25, .terminal = true});
    for (const auto* line : {"one", "two", "three"}) {
        console.print(line);
    }
    EXPECT_FALSE(game.shows("> before") || game.shows("> one"));
    EXPECT_TRUE(game.shows("> two") && game.has_printed("): one"));
    EXPECT_NEAR(game.find("> three").box.bottom, game.frame.layout.visible.bottom, 1e-6);
}

TEST(PerformanceOutput, RemembersTheWorstOfThirtyFramesAndSurvivesOneWithoutTime) {
    TestEngine rig;
    rig.engine.stage.add<PerformanceOutput>();
    rig.engine.update(100);
    rig.engine.update(0);
    rig.wait(28 * Rig::frame_time);
    EXPECT_TRUE(rig.shows("FPS: 60 (min: 10)"));
    rig.next_frame();
    EXPECT_TRUE(rig.shows("FPS: 60 (min: 60)"));
}

}  // namespace
}  // namespace fornelo
