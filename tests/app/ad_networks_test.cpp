// An interstitial's whole road through a network, in a release build on a device.

#include <gmock/gmock.h>

#include "support/kitchen_player.h"
#include "support/server/default_routes.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr auto card = "Stand-in ad";

struct AdNetworks : testing::Test {
    AdNetworks() { add_default_routes(server); }

    /// Plays until the network's ad is on the screen.
    TestApp& play_until_ad(const std::string& target, const DeviceInfo& device) {
        game.emplace(TestOptions{
            .target = target, .device = device, .config = server.config(), .screen = {360, 640}});
        kitchen_player::enter_kitchen(*game);
        auto& interstitials = game->app.advertising().lib_ads.interstitials;
        EXPECT_TRUE(
            game->wait_until([&] { return interstitials.is_interstitial_available(); }, 60'000));
        game->back();
        game->tap("button_ok.png");
        EXPECT_TRUE(game->wait_until([&] { return game->shows(card); }));
        return *game;
    }

    /// The ad holds the game still, closes, and the next one is loaded.
    void expect_game_goes_on(const std::string& network, const std::string& load) {
        EXPECT_TRUE(game->shows(network));
        game->journal.entries.clear();
        game->wait(1000);
        game->tap("menu/button_start.png");
        ASSERT_TRUE(game->wait_until([&] { return !game->shows(card); }));
        game->wait(5000);
        EXPECT_EQ(game->scene(), "menu") << "a touch got past the ad";
        EXPECT_THAT(game->journal.calls_to(network), Contains(load));
        kitchen_player::enter_kitchen(*game);
    }

    void expect_display_reported(const std::string& network) {
        EXPECT_THAT(
            game->journal.calls_to("firebase"),
            IsSupersetOf({HasSubstr(fmt::format(R"("interstitial_displayed",{{"hook_name":)"
                                                R"("minigame_exit","network":"ads_{}")",
                                                network)),
                          HasSubstr("\"ad_displayed\""), HasSubstr("\"ads_displayed_01\"")}));
        EXPECT_THAT(game->journal.calls_to("singular"), Contains(HasSubstr("XXX")));
    }

    StandInServer server;
    std::optional<TestApp> game;
};

TEST_F(AdNetworks, PlayShowsIronsourceAndReportsTheImpression) {
    TestApp& game = play_until_ad("play", android_device(34));
    game.shot("/tmp/adapter-card.png");
    EXPECT_THAT(game.journal.calls_to("ironsource"),
                IsSupersetOf({R"(init("made-up-pid",false,false,true,true,false,false,false))",
                              R"(show_interstitial("made-up-sid"))"}));
    EXPECT_THAT(game.journal.calls_to("ironsource"), Not(Contains(HasSubstr("load_banner"))));
    expect_display_reported("ironsource");
    EXPECT_THAT(game.journal.calls_to("firebase"), Contains(HasSubstr("\"ad_impression\"")));
    EXPECT_THAT(game.journal.calls_to("singular"), Contains(HasSubstr("log_impression_ironsource")));
    EXPECT_EQ(game.engine.audio.master_volume(), 1);
    expect_game_goes_on("ironsource", R"(load_interstitial("made-up-sid"))");
}

TEST_F(AdNetworks, AmazonShowsAdmob) {
    TestApp& game = play_until_ad("amazon", android_device(34));
    EXPECT_THAT(game.journal.calls_to("admob"),
                IsSupersetOf({R"(init("made-up-sid",false,false,false))", "show_interstitial()"}));
    expect_display_reported("admob");
    expect_game_goes_on("admob", R"(load_interstitial("made-up-pid"))");
}

TEST_F(AdNetworks, OnIosTheSoundIsMutedAndComesBack) {
    TestApp& game = play_until_ad("itunes", ios_device());
    const Audio& audio = game.engine.audio;
    game.wait(1500);
    EXPECT_LT(audio.master_volume(), 0.001);
    EXPECT_TRUE(audio.is_paused(Sounds::bgMusic));

    ASSERT_TRUE(game.wait_until([&] { return !game.shows(card); }));
    game.wait(1100);
    EXPECT_EQ(audio.master_volume(), 1);
    EXPECT_FALSE(audio.is_paused(Sounds::bgMusic));
}

}  // namespace
}  // namespace fornelo
