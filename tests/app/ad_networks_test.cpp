// An interstitial's whole road through a network, in a release build on a device.

#include <gmock/gmock.h>

#include "support/kitchen_player.h"
#include "support/server/default_routes.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// The text by which the tests tell whether the ad is on the screen.
constexpr auto card = "Stand-in ad";

// The order of the members matters: they are destroyed from the last to the first, so the event
// log goes before the game it listens to, and the server goes last.
struct AdNetworks : testing::Test {
    AdNetworks() { add_default_routes(server); }

    /// Plays until the network's ad is on the screen.
    TestApp& play_until_ad(const std::string& target, const DeviceInfo& device) {
        game.emplace(TestOptions{
            .target = target, .device = device, .config = server.config(), .screen = {360, 640}});
        // Listens from before the kitchen is entered, so that the log holds the events of the ad's
        // display.
        analytics.emplace(game->engine.events);
        kitchen_player::enter_kitchen(*game);
        // Leaving the kitchen is the moment for the ad, so one must have been loaded by then.
        EXPECT_TRUE(wait_for_loaded_ad());
        game->tap("button_home.png");
        game->tap("button_ok.png");
        EXPECT_TRUE(game->wait_until([&] { return game->shows(card); }));
        return *game;
    }

    // Gives the network up to 60 seconds to deliver.
    bool wait_for_loaded_ad() {
        auto& interstitials = game->app.advertising().lib_ads.interstitials;
        return game->wait_until([&] { return interstitials.is_interstitial_available(); }, 60'000);
    }

    /// The ad keeps touches from the game and closes; then the waterfall goes on.
    void expect_game_goes_on() {
        // The tap aims at the menu's start button while the ad should still cover it. Had it got
        // through, the scene would no longer be the menu after the 5 seconds below.
        game->wait(1500);
        game->tap("menu/button_start.png");
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(game->wait_until([&] { return !game->shows(card); }));
        game->wait(5000);
        EXPECT_EQ(game->scene(), "menu") << "a touch got past the ad";
        EXPECT_TRUE(wait_for_loaded_ad());
        // With the ad gone, the same menu must take touches again.
        kitchen_player::enter_kitchen(*game);
    }

    // Checks one display in two places: the game's own analytics events and the calls that reached
    // the singular plugin.
    void expect_display_reported(const std::string& network) {
        const auto params_of = [&](const std::string& name) {
            EXPECT_EQ(std::ranges::count(*analytics, name, &AnalyticsEvent::log_name), 1) << name;
            // A missing event gives a null Json, so the comparison fails instead of reading past
            // the end of the log.
            const auto event = std::ranges::find(*analytics, name, &AnalyticsEvent::log_name);
            return event == analytics->end() ? Json() : event->log_params;
        };
        // Both events carry the same parameters, except that ad_displayed also names the ad type.
        Json params{{"network", "ads_" + network}, {"hook_name", "minigame_exit"}};
        EXPECT_EQ(params_of("interstitial_displayed"), params);
        params["ad_type"] = "interstitial";
        EXPECT_EQ(params_of("ad_displayed"), params);
        EXPECT_THAT(game->journal.calls_to("singular"),
                    IsSupersetOf(std::vector<testing::Matcher<std::string>>{
                        AllOf(HasSubstr("\"ad_displayed\""), HasSubstr(network)),
                        HasSubstr("\"ads_displayed_01\"")}));
    }

    StandInServer server;
    std::optional<TestApp> game;
    std::optional<EventLog<AnalyticsEvent>> analytics;
};

TEST_F(AdNetworks, PlayShowsIronsourceAndReportsTheImpression) {
    TestApp& game = play_until_ad("play", android_device(34));
    EXPECT_TRUE(game.shows("ironsource"));
    // IsSupersetOf accepts further calls and any order, so this proves that both calls were made,
    // not which came first.
    EXPECT_THAT(game.journal.calls_to("ironsource"),
                IsSupersetOf({R"(init("made-up-pid",false,false,true,true,false,false,false))",
                              R"(show_interstitial("made-up-sid"))"}));
    EXPECT_THAT(game.journal.calls_to("ironsource"), Not(Contains(HasSubstr("load_banner"))));
    expect_display_reported("ironsource");
    EXPECT_THAT(game.journal.calls_to("firebase"), Contains(HasSubstr("\"ad_impression\"")));
    EXPECT_THAT(game.journal.calls_to("singular"),
                Contains(HasSubstr("log_impression_ironsource")));
    // Read while the ad is still up: here the game keeps its volume, unlike in the iOS test below.
    EXPECT_EQ(game.engine.audio.master_volume(), 1);
    expect_game_goes_on();
}

// The same road as above, with another store as the target and so another network.
TEST_F(AdNetworks, AmazonShowsAdmob) {
    TestApp& game = play_until_ad("amazon", android_device(34));
    EXPECT_THAT(game.journal.calls_to("admob"),
                IsSupersetOf({R"(init("made-up-sid",false,false,false))", "show_interstitial()"}));
    expect_display_reported("admob");
    expect_game_goes_on();
}

TEST_F(AdNetworks, OnIosTheSoundIsMutedAndComesBack) {
    TestApp& game = play_until_ad("itunes", ios_device());
    const Audio& audio = game.engine.audio;
    // Leaves time for the volume to go down; the limit of 0.001 accepts a value just above zero.
    game.wait(1500);
    EXPECT_LT(audio.master_volume(), 0.001);
    // The music must be paused, not merely silent.
    EXPECT_TRUE(audio.is_paused(sound_channels::bgMusic));

    ASSERT_TRUE(game.wait_until([&] { return !game.shows(card); }));
    // Within 1.1 seconds of the ad's end, the full volume must be back and the music running.
    game.wait(1100);
    EXPECT_EQ(audio.master_volume(), 1);
    EXPECT_FALSE(audio.is_paused(sound_channels::bgMusic));
}

}  // namespace
}  // namespace fornelo
