#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/widgets/push_button.h"
#include "panels/lib_ads_settings_test.h"
#include "panels/panel_harness.h"
#include "support/test_app.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

struct Panels : TestApp {
    explicit Panels(const TestOptions& options = {.device = android_device()}, bool with_ids = true)
        : TestApp(options), ids(with_ids ? lib_ads_settings_test(options.target) : Json()) {
        start();
        app.advertising().lib_ads.startup.autoinit(false);
    }

    Group& open(const std::string& module) {
        panel.remove();
        panel = test(
            module,
            {frame, mivora_settings, app.advertising().adapters, app.advertising().lib_ads, ids},
            engine.stage);
        return *panel;
    }

    /// Presses the button whose label begins so, and gives its label afterwards.
    std::string press(std::string_view label) {
        for (DisplayObject* child : panel->children()) {
            if (auto& button = dynamic_cast<PushButton&>(*child);
                button.label().starts_with(label)) {
                button.tap();
                return button.label();
            }
        }
        return "no such button";
    }

    /// The labels from top to bottom.
    std::vector<std::string> labels() const {
        std::vector<std::string> texts;
        for (DisplayObject* child : panel->children()) {
            texts.push_back(dynamic_cast<PushButton&>(*child).label());
        }
        return texts;
    }

    Json ids;
    Handle<Group> panel;
};

TEST(TestPanels, EveryNetworkOfTheGameHasOne) {
    Panels game;
    std::vector<std::string> modules = game.app.advertising().adapters.keys();
    modules.insert(modules.end(), {"lib_ads_v2", "lib_remote_config"});
    EXPECT_THAT(test_panel_names(), UnorderedElementsAreArray(modules));
}

TEST(TestPanels, EveryButtonOfEveryPanelCanBePressedWithAndWithoutPluginsAndIds) {
    const Json other_modes{
        {"banners_disabled", false}, {"applovin_max", true}, {"ironsource_test_suite", true}};
    const TestOptions builds[] = {
        {.debug = true},
        {.debug = true, .device = android_device(), .config = other_modes},
        {.target = "itunes", .device = ios_device(), .config = {{"ironsource_mediation", false}}},
        {.target = "windows"},
    };
    for (const TestOptions& build : builds) {
        for (const bool with_ids : {false, true}) {
            Panels game(build, with_ids);
            for (const std::string& module : test_panel_names()) {
                SCOPED_TRACE(module);
                EXPECT_THAT(game.open(module).children(), SizeIs(Ge(2)));
                for (DisplayObject* button : game.panel->children()) {
                    button->tap();
                    game.wait(550);
                }
            }
        }
    }
}

TEST(TestPanels, ButtonsLoadShowAndTellWhatIsReady) {
    Panels game;
    const EventLog<InfoEvent> info(game.engine.events);
    game.open("ironsource");
    for (const auto* label : {"Init", "Interstitial Ready", "Load interstitial",
                              "Interstitial Ready", "Show interstitial"}) {
        game.press(label);
        game.wait(550);
    }
    EXPECT_TRUE(game.shows("Stand-in ad"));
    EXPECT_EQ(info.at(0).fields["interstitial_ready"], "false");
    EXPECT_EQ(info.at(1).fields["interstitial_ready"], "true");

    game.open("huawei");
    game.press("is Interstitial Ready");
    EXPECT_EQ(info.at(2).fields["interstitial_ready"], false);
    EXPECT_NEAR(game.find("Load interstitial image").centre().y, 37.5, 0.01);
}

TEST(TestPanels, TheBuildsModesDecideWhichButtonsThereAre) {
    const Json mediation{{"banners_disabled", false}, {"applovin_max", true}};
    const Json demand_only{
        {"ironsource_mediation", false}, {"ironsource_test_suite", true}, {"applovin_max", false}};
    Panels mediating({.device = android_device(), .config = mediation});
    Panels demanding({.device = android_device(), .config = demand_only});
    const struct {
        const char* module;
        const char* label;
        bool with_mediation;
    } cases[] = {
        {"ironsource", "Show banner", true},      {"ironsource", "Int Load: A", false},
        {"ironsource", "RV Ready: D", false},     {"ironsource", "IS Test Suite", false},
        {"applovin", "Mediation Debugger", true}, {"applovin", "Load Rewarded NO zone", false},
        {"huawei", "Banner pos: top", true},
    };
    for (const auto& [module, label, with_mediation] : cases) {
        mediating.open(module);
        demanding.open(module);
        EXPECT_EQ(std::ranges::count(mediating.labels(), label), with_mediation) << label;
        EXPECT_EQ(std::ranges::count(demanding.labels(), label), !with_mediation) << label;
    }
}

TEST(TestPanels, WithoutIdsTheButtonsLeaveItToTheAdapter) {
    Panels game({.device = android_device()}, false);
    const std::array<const char*, 3> presses[] = {
        {"ironsource", "Load interstitial", "load_interstitial()"},
        {"ironsource", "Load Rewarded", "load_video()"},
        {"adcolony", "Load interstitial", ""},
        {"adcolony", "Test mode OFF", "set_test_mode(false)"},
        {"admob", "Ad Inspector", "open_ad_inspector()"},
    };
    for (const auto& [module, label, call] : presses) {
        game.open(module);
        game.journal.entries.clear();
        game.press(label);
        EXPECT_EQ(fmt::format("{}", fmt::join(game.journal.calls_to(module), " ")), call) << label;
    }
}

TEST(TestPanels, WithoutThePluginTheButtonsSaySo) {
    Panels game({.debug = true});
    const EventLog<InfoEvent> info(game.engine.events);
    game.open("admob");
    game.press("Banner info");
    game.press("Ad Inspector");
    EXPECT_EQ(info.at(0).fields["info"], "library not available");
    EXPECT_TRUE(game.has_printed("ad inspector not available"));

    game.open("ironsource");
    game.press("Rewarded Ready");
    EXPECT_EQ(info.at(1).fields["rewarded_ready"], "false");
    EXPECT_TRUE(game.has_printed("is_rewarded_video_ready: false"));
}

TEST(TestPanels, AnAdaptersSwitchOutlastsItsPanel) {
    Panels game;
    const std::array<const char*, 4> switches[] = {
        {"vungle", "Logging toggle", "Turn SDK logging OFF", "Turn SDK logging ON"},
        {"unityads", "Enable API debug", "Disable API debug", "Enable API debug"},
    };
    for (const auto& [module, at_first, while_on, while_off] : switches) {
        game.open(module);
        EXPECT_EQ(game.press(at_first), while_on);
        game.open(module);
        EXPECT_EQ(game.press(while_on), while_off);
    }
}

TEST(TestPanels, TheBannerButtonsKeepTheirState) {
    Panels game({.device = android_device(), .config = {{"banners_disabled", false}}});
    game.open("ironsource");
    for (const int width : {320, 300, 280, 260, 240, 220, 200, 0, 320}) {
        EXPECT_EQ(game.press("Max banner"), "Max banner width: " + std::to_string(width));
    }
    game.journal.entries.clear();
    EXPECT_EQ(game.press("Banner pos"), "Banner pos: bottom");
    EXPECT_EQ(game.press("Banner sticker"), "Banner sticker: OFF");
    game.press("Show banner CUSTOM");

    game.open("ironsource");
    game.wait(150);
    EXPECT_TRUE(game.shows("Banner pos: top") && game.shows("Banner sticker: OFF") &&
                game.shows("Max banner width: 320"));
    EXPECT_THAT(game.journal.calls_to("ironsource"),
                ElementsAre("set_auto_banner_sticker(false,2)", "show_banner_sticker(false)",
                            R"(destroy_banner("ironsource-banner_params"))",
                            R"(load_banner("ironsource-banner_params","bottom","CUSTOM",400,40))"));
}

TEST(TestPanels, VunglesGdprStatusTogglesWhereThePluginHasIt) {
    Panels game;
    game.open("vungle");
    EXPECT_EQ(game.press("GDPR Status Toggle"), "Set GDPR Consent to 0");
    EXPECT_EQ(game.press("Set GDPR"), "Set GDPR Consent to 1");
    EXPECT_EQ(game.journal.calls_to("vungle").back(), "set_gdpr_status(4)");

    game.stand_ins.ad_plugins["vungle"].lacks = {"set_gdpr_status"};
    game.open("vungle");
    EXPECT_EQ(game.press("GDPR Status Toggle"), "no such button");
}

TEST(TestPanels, TheLibrarysPanelKeepsTheBannerHiddenResetsTimesAndThanks) {
    Panels game;
    LibAdsV2& lib_ads = game.app.advertising().lib_ads;
    lib_ads.mediation.pacing.restart_interval();
    lib_ads.mediation.data.set_data("ads_counter", {{"cnt", 3}});
    lib_ads.mediation.data.set_data("last_update", 5);
    game.open("lib_ads_v2");

    EXPECT_EQ(game.press("Keep banner hidden false"), "Keep banner hidden true");
    EXPECT_TRUE(lib_ads.banners.keep_banner_hidden);
    game.press("Reset times");
    EXPECT_EQ(lib_ads.mediation.pacing.global_last_ad_shown, 0);
    EXPECT_TRUE(lib_ads.mediation.data.get_data("ads_counter").is_null());
    EXPECT_EQ(lib_ads.mediation.data.get_data("last_update"), 5);

    game.engine.events.dispatch(RewardedVideoEvent{AdAction::preload, true});
    EXPECT_TRUE(game.shows("Show video"));
    game.engine.events.dispatch(RewardedVideoEvent{AdAction::playback_ended, true});
    EXPECT_TRUE(game.answer("No Problem") && game.shows("Video not available"));
}

TEST(TestPanels, OnlyADebugBuildFetchesTheRemoteConfigurationLocally) {
    for (const bool debug : {false, true}) {
        Panels game({.debug = debug});
        game.open("lib_remote_config");
        EXPECT_EQ(game.press("Mode"), debug ? "Mode: local" : "Mode: remote");
    }
}

TEST(PanelHarness, OpensAPanelShowsItsInfoAndGoesBack) {
    Panels game;
    game.engine.stage.add<PanelHarness>(game.app);
    game.tap("applovin");
    game.tap("is Interstitial Ready");
    EXPECT_TRUE(game.shows(R"(> info_event {"interstitial_ready":"false","provider":"applovin"})"));
    game.back();
    EXPECT_TRUE(game.shows("Test panels"));
}

}  // namespace
}  // namespace fornelo
