#include <gmock/gmock.h>

#include "support/test_app.h"

namespace fornelo {
namespace {

constexpr auto play_button = "menu/button_start.png";

TEST(Menu, PlayNeedsAReleaseOnItAndStartsOneGameHoweverOftenItIsTapped) {
    TestApp game;
    game.start();
    int scene_changes = 0;
    game.engine.scenes.exited.listen(game, [&](const std::string&) { ++scene_changes; });
    const Vec2 play = game.find(play_button).centre();

    game.drag(play, {10, 10});
    game.wait(2100);
    EXPECT_EQ(game.scene(), "menu");
    EXPECT_GT(game.find(play_button).box.width(), 100) << "the idle pulse has resumed";

    for (int taps = 0; taps < 30; ++taps) {
        game.tap(play);
    }
    game.wait(1000);
    EXPECT_EQ(game.scene(), "game");
    EXPECT_EQ(scene_changes, 1);
    EXPECT_TRUE(game.frame.utils.rate.showRateDialog);
}

TEST(Menu, TheSwitchesActAndAreRemembered) {
    const TemporaryDirectory data;
    {
        TestApp game({.data = data.path()});
        game.start();
        game.journal.entries.clear();
        for (const auto* toggle : {"menu/button_sound_11.png", "menu/button_music_on_green.png"}) {
            game.tap(toggle);
            game.wait(350);
        }
        EXPECT_THAT(game.journal.values("sound", "file"), testing::ElementsAre("snd_generic.caf"));
        EXPECT_TRUE(game.engine.audio.is_paused(sound_channels::bgMusic));
    }
    TestApp game({.data = data.path()});
    game.start();
    EXPECT_TRUE(game.shows("menu/button_sound_12.png"));
    EXPECT_TRUE(game.engine.audio.is_paused(sound_channels::bgMusic));
    game.tap("menu/button_music_off_green.png");
    game.wait(350);
    EXPECT_FALSE(game.engine.audio.is_paused(sound_channels::bgMusic));
}

TEST(Menu, ThePrivacyLinkAsksBeforeItOpensThePage) {
    TestApp game({.config = {{"web_site_host", "site.example"}}});
    game.start();
    for (const auto* answer : {"No", "Yes"}) {
        game.tap("menu/privacy.png");
        EXPECT_TRUE(game.answer(answer));
    }
    EXPECT_THAT(game.journal.values("url", "url"),
                testing::ElementsAre("https://site.example/privacy-policy.shtml"));
}

}  // namespace
}  // namespace fornelo
