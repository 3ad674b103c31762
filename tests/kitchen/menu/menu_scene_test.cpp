/*
 * Plays the menu through touches on a whole test app and checks what follows: the scene, the
 * journal of sounds and opened pages, and the windows on top. Tests that need different settings
 * or a second start build their own app, so nothing carries over except through a shared data
 * folder. Time passes through wait(), and a check on a later effect therefore has to wait first.
 */
#include <gmock/gmock.h>

#include "support/gate_player.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

constexpr auto play_button = "menu/button_start.png";

TEST(Menu, PlayNeedsAReleaseOnItAndStartsOneGameHoweverOftenItIsTapped) {
    TestApp game;
    game.start();
    int scene_changes = 0;
    // Counts the scenes that are left, so a second start of the game would show even though the
    // final scene's name would be the same.
    game.engine.scenes.exited.listen(game, [&](const std::string&) { ++scene_changes; });
    // Taken once as a point, so the later taps go on landing there whether or not the button is
    // still on the screen.
    const Vec2 play = game.find(play_button).centre();

    game.drag(play, {10, 10});
    game.wait(2100);
    EXPECT_EQ(game.scene(), "menu");
    EXPECT_GT(game.find(play_button).box.width(), 100) << "the idle pulse has resumed";

    // No time is waited for between the taps, so they arrive while the change of scene is still
    // under way. All thirty together may cause one change.
    for (int taps = 0; taps < 30; ++taps) {
        game.tap(play);
    }
    game.wait(1000);
    EXPECT_EQ(game.scene(), "game");
    EXPECT_EQ(scene_changes, 1);
    EXPECT_TRUE(game.frame.utils.rate.showRateDialog);
}

TEST(Menu, TheSwitchesActAndAreRemembered) {
    // Declared before both apps and so destroyed after them: the folder has to outlive the first
    // app for the second one to read its settings.
    const TemporaryDirectory data;
    {
        TestApp game({.data = data.path()});
        game.start();
        // Drops what the start has written, so that the sound found below comes from the two taps.
        game.journal.entries.clear();
        for (const auto* toggle : {"menu/button_sound_11.png", "menu/button_music_on_green.png"}) {
            game.tap(toggle);
            game.wait(350);
        }
        // ElementsAre allows exactly one entry, so two taps may leave only one sound between them.
        EXPECT_THAT(game.journal.values("sound", "file"), testing::ElementsAre("snd_generic.caf"));
        EXPECT_TRUE(game.engine.audio.is_paused(sound_channels::bgMusic));
    }
    TestApp game({.data = data.path()});
    game.start();
    EXPECT_TRUE(game.shows("menu/button_sound_12.png"));
    EXPECT_TRUE(game.engine.audio.is_paused(sound_channels::bgMusic));
    // The tap itself needs the switch to show its off picture, which it does only if the setting
    // was read back.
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
    // "No" comes first and must open nothing. If it did, the list would hold two addresses instead
    // of one.
    EXPECT_THAT(game.journal.values("url", "url"),
                testing::ElementsAre("https://site.example/privacy-policy.shtml"));
}

// On a screen whose visible height is 480 the link lies under the gate's Cancel and Continue.
TEST(Menu, TheTouchOnThePrivacyLinkThatOpensTheGateLeavesItToTheGrownUp) {
    // The two touches lie 30 to the left and right of the link's middle, so that each of the
    // gate's two buttons over it is tried. Each round has its own app.
    for (const double side : {-30, 30}) {
        TestApp game({.config = {{"parental_gate", true}}, .screen = {1536, 2048}});
        game.start();
        const Vec2 on_link = game.find("menu/privacy.png").centre() + Vec2{side, 0};
        game.down(on_link);
        game.wait(100);
        game.up(on_link);
        game.wait(100);
        // Records the failure and goes on with the other side. Without the gate there would be
        // nothing to type an answer into.
        if (!game.shows("images/parental_gate/bg.png")) {
            ADD_FAILURE() << "the gate has closed; the touch began " << side << " from the middle";
            continue;
        }

        gate_player::type_answer(game);
        gate_player::press(game, "continue");
        game.wait(1000);
        // There may be no alert at all, so the pointer is tested before its title is read.
        const Alert* alert = game.engine.alerts.current();
        EXPECT_TRUE(alert && alert->title == "Confirm") << side;
    }
}

// A finger that was on Play when something opened over the menu is lifted there.
TEST(Menu, PlayDoesNotStartUnderWhatOpensWhileItIsHeld) {
    const std::pair<std::string, std::function<void(TestApp&)>> openers[] = {
        {"the exit question", [](TestApp& game) { game.back(); }},
        {"an alert", [](TestApp& game) { game.engine.alerts.show(game, {.title = "Hello"}); }},
        {"the gate", [](TestApp& game) { game.app.toolkit().parental_gate.show_dialog(game, {}); }},
        {"the rate dialog", [](TestApp& game) { game.app.toolkit().lib_ui.new_rate_dialog(); }},
        {"an ad's cover",
         [](TestApp& game) { game.app.advertising().display.open_loading_screen(); }},
        {"a network's ad", [](TestApp& game) { game.stand_ins.ad_plugins.cover.emit("admob"); }},
        {"a popup",
         [](TestApp& game) {
             game.app.toolkit().lib_ui.new_want_to_exit_popup(game.engine.stage, [](bool) {});
         }},
    };
    for (const auto& [name, open] : openers) {
        // Each opener gets a fresh app, so what one leaves open can't keep Play from starting for
        // the next.
        TestApp game({.config = {{"parental_gate", true}}});
        game.start();
        const Vec2 play = game.find(play_button).centre();
        game.down(play);
        open(game);
        game.wait(100);
        game.up(play);
        // A valid tap reaches the game within the same 1000 ms in the first test, so a wrongly
        // counted release would show by now.
        game.wait(1000);
        EXPECT_EQ(game.scene(), "menu") << name;
    }
}

}  // namespace
}  // namespace fornelo
