/*
 * Plays a debug build with simulated ads and checks when interstitials, videos, banners and the
 * loading screen appear, and what they keep from the game. Each test calls launch(), which starts
 * the game with the server's settings plus the test's own changes and waits for a loaded
 * interstitial. The test then moves the game on by taps and waits, or calls the ad library
 * directly, and reads the result from the screen or from an event log.
 */
#include <gmock/gmock.h>

#include "support/kitchen_player.h"
#include "support/server/default_routes.h"
#include "support/slicer_player.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

constexpr auto ok_button = "button_ok.png";
constexpr auto border = "lib_ads/lib_ads_banner.png";

/// A debug build in the simulator, with the stand-in server's record.
struct SimulatedAdvertising : testing::Test {
    SimulatedAdvertising() { add_default_routes(server); }

    /// Runs the game until an interstitial is loaded.
    TestApp& launch(const Json& changes = Json::object()) {
        Json config = server.config();
        // A house ad would step in whenever the simulated network happens to have no fill.
        config["lib_ads_config"]["play"] = {{"ironsource", true}};
        // Comes after the line above, so that a test's own lib_ads_config wins over it.
        config.update(changes);
        game.emplace(TestOptions{.debug = true, .config = config, .screen = {360, 640}});
        game->start();
        EXPECT_TRUE(game->wait_until(
            [&] { return lib_ads().interstitials.is_interstitial_available(); }, 60'000));
        return *game;
    }

    LibAdsV2& lib_ads() { return game->app.advertising().lib_ads; }

    StandInServer server;
    std::optional<TestApp> game;
};

TEST_F(SimulatedAdvertising, LeavingTheKitchenShowsAnInterstitial) {
    TestApp& game = launch();
    kitchen_player::enter_kitchen(game);
    kitchen_player::leave(game);
    game.wait(10'000);
    EXPECT_TRUE(game.shows("INTERSTITIAL") && game.shows("<= ironsource =>"));

    // Tries both ways past the ad, the back key and a touch on the menu below. The 2 seconds give
    // either one time to show its effect.
    game.back();
    game.tap("menu/button_start.png");
    game.wait(2000);
    EXPECT_FALSE(game.shows(ok_button)) << "the back key got past the ad";
    EXPECT_EQ(game.scene(), "menu") << "a touch got past the ad";

    game.tap("X");
    EXPECT_FALSE(game.shows("INTERSTITIAL"));
    // Leaves the kitchen again right after the first ad. Blocked keys would be the sign of another
    // ad.
    kitchen_player::enter_kitchen(game);
    kitchen_player::leave(game);
    EXPECT_FALSE(game.frame.overlays.KEY_EVENT_BLOCKED()) << "a second ad came too soon";
}

TEST_F(SimulatedAdvertising, TheSlicersPopupWaitsForTheInterstitial) {
    TestApp& game = launch();
    kitchen_player::go_to_table(game);
    game.tap("button_pizza-slicer_11.png");
    game.wait(2600);
    ASSERT_TRUE(win_slicer(game));
    ASSERT_TRUE(game.wait_until([&] { return game.shows("game_cup.png"); }));
    // Brackets the start of the ad: none 0.8 seconds after the cup appears, one at 2 seconds. The
    // popup's OK button must not be there yet.
    game.wait(800);
    EXPECT_FALSE(game.shows("INTERSTITIAL"));
    game.wait(1200);
    ASSERT_TRUE(game.shows("INTERSTITIAL"));
    EXPECT_FALSE(game.shows(ok_button));

    game.tap("X");
    // The popup gets a second to appear once the ad is closed; its OK button then leads back to
    // the table, where the cup is gone.
    game.wait(1000);
    game.tap(ok_button);
    game.wait(1000);
    EXPECT_TRUE(game.shows("button_pizza-slicer_11.png") && !game.shows("game_cup.png"));
}

TEST_F(SimulatedAdvertising, NineInterstitialLoadsOfTenFill) {
    TestApp& game = launch();
    // Created after launch(), so the load that launch() waited for is not counted.
    const EventLog<InterstitialEvent> answers(game.engine.events);
    auto* adapter = game.app.advertising().simulated_ads.get_lib_ads_simulated_plugin("admob");
    // Asks the adapter itself, so the ad library does not hold back any of the 1000 requests.
    for (int count = 0; count < 1000; ++count) {
        adapter->load_interstitial({});
    }
    // The answers must arrive between 1.9 and 2.1 seconds after the requests.
    game.wait(1900);
    EXPECT_TRUE(answers.empty());
    game.wait(200);
    EXPECT_EQ(answers.size(), 1000);
    // With a chance of 0.9, 1000 loads give 900 on average with a standard deviation of about 9.5.
    // The margin of 40 is more than four deviations, so chance alone hardly ever fails the test.
    EXPECT_NEAR(std::ranges::count_if(answers, &InterstitialEvent::success), 900, 40);
}

TEST_F(SimulatedAdvertising, HouseAdsKeepTheirRealAdapter) {
    TestApp& game = launch({{"lib_ads_config", {{"play", {{"mivora", true}}}}}});
    EXPECT_TRUE(lib_ads().show_interstitial("minigame_exit"));
    // Blocked keys show that an ad is up, and the missing text that it is not a simulated one.
    EXPECT_TRUE(game.frame.overlays.KEY_EVENT_BLOCKED());
    EXPECT_FALSE(game.shows("INTERSTITIAL"));
}

TEST_F(SimulatedAdvertising, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
    TestApp& game = launch();
    VideoUnit& videos = lib_ads().videos;
    for (const bool to_the_end : {true, false}) {
        ASSERT_TRUE(game.wait_until([&] { return videos.check_is_video_ready().ready; }));
        // A new log for each round, so that the event of the first video cannot count for the
        // second.
        const EventLog<RewardedVideoEvent> heard(game.engine.events);
        videos.show_video();
        game.wait(1500);
        EXPECT_TRUE(game.shows("REWARDED VIDEO") && game.shows("2"));
        if (!to_the_end) {
            game.tap("X");
        }
        // Makes 3.1 seconds since the start, by which time a video that was not closed has run
        // out.
        game.wait(1600);
        EXPECT_FALSE(game.shows("REWARDED VIDEO"));
        // Closing early also ends the playback with exactly one event; only its flag tells whether
        // the reward is due.
        EXPECT_THAT(heard, ElementsAre(RewardedVideoEvent{AdAction::playback_ended, to_the_end}));
    }
}

TEST_F(SimulatedAdvertising, TheDeveloperSwitchGivesVideosToABuildWithoutThem) {
    TestApp& game = launch({{"rewarded_videos_disabled", true}});
    for (const bool on : {true, false}) {
        game.app.advertising().simulated_ads.load_simulated_ads(lib_ads(), false, on);
        // Simulated interstitials answer within about 2 seconds; the videos get the same time
        // here.
        game.wait(2100);
        EXPECT_EQ(lib_ads().videos.is_video_ready().ready, on);
        // Called in both rounds: with the switch off, the request must show nothing.
        lib_ads().videos.show_video();
        EXPECT_EQ(game.shows("REWARDED VIDEO"), on);
        // Lets the video of the first round run out before the switch is turned.
        game.wait(3100);
    }
}

TEST_F(SimulatedAdvertising, TheBannerLiesAlongTheTopInItsBorder) {
    TestApp& game = launch({{"banners_disabled", false}, {"banner_border", true}});
    // Finds the banner by its box alone: about 320 by 50, with its top at the upper edge of the
    // visible area.
    const auto has_banner = [&] {
        return std::ranges::any_of(game.objects(), [&](const Seen& one) {
            return std::abs(one.box.width() - 320) < 3 && std::abs(one.box.height() - 50) < 3 &&
                   std::abs(one.box.top - game.frame.layout.visible.top) < 2;
        });
    };
    EXPECT_TRUE(has_banner() && game.shows(border));
    lib_ads().hide_banner();
    EXPECT_FALSE(has_banner() || game.shows(border));
}

TEST_F(SimulatedAdvertising, TheLoadingScreenCoversTheGameOnlyBriefly) {
    // Each case waits for `after`, checks that the screen is still covered, acts, and compares
    // with `stays`. A touch is ignored at 300 ms but uncovers the game at 600; left alone, the
    // cover goes between 1.9 and 2.1 seconds.
    const struct {
        const char* what;
        Millis after;
        std::function<void(TestApp&)> act;
        bool stays;
    } cases[] = {
        {"an early touch", 300, [](TestApp& game) { game.tap(Screen::centre); }, true},
        {"a later touch", 600, [](TestApp& game) { game.tap(Screen::centre); }, false},
        {"the ad's end", 0, [](TestApp& game) { game.engine.events.dispatch(InterstitialClose{}); },
         false},
        {"time", 1900, [](TestApp& game) { game.wait(200); }, false},
    };
    TestApp& game = launch({{"show_ad_loading_screen", true}});
    // The last object lies on top, so the game is covered when that object fills the visible area.
    const auto is_covered = [&] { return game.objects().back().box == game.frame.layout.visible; };
    for (const auto& [what, after, act, stays] : cases) {
        lib_ads().mediation.full_screen.show_ad_loading_screen(true);
        game.wait(after);
        EXPECT_TRUE(is_covered()) << what;
        act(game);
        EXPECT_EQ(is_covered(), stays) << what;
    }
    // The taps on the cover must not have reached the menu below.
    EXPECT_EQ(game.scene(), "menu");
}

}  // namespace
}  // namespace fornelo
