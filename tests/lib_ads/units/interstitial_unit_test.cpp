/*
 * Drives the interstitial unit through a rig whose clock and ad networks the test controls, and
 * checks when it agrees to show an ad and what it then asks of the networks, the saved data and
 * the sound. A test starts a rig with a list of hooks, moves time on, asks for an ad or dispatches
 * an event, and reads back what the rig recorded. Taking the calls of one operation also empties
 * their record, so a later check sees just the newer ones. wait() counts in milliseconds,
 * virtual_clock.skip() in seconds.
 */
#include "../ads_fixture.h"

namespace fornelo::ads_test {
namespace {

using enum Operation;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Interstitials, KeepToThePacing) {
    enum Ask { check, show, force };
    // `after` counts from the step before: gaps of 0, 80 and 20 put the last check at 100 s, the
    // interval that "tba" sets.
    struct Step {
        Seconds after;
        Ask ask;
        bool allowed;
    };
    // `s` 1 grants a first show before the interval has passed. In the first row the show at 1 s
    // starts the interval, so 99 s later is refused and 1 s more is allowed. With `s` 0 the first
    // ask is refused even after 500 s, yet a second ask in the same second succeeds.
    const struct {
        const char* what;
        int s;
        Json config;
        std::vector<Step> steps;
    } cases[] = {
        {"a check keeps the first chance",
         1,
         Json::object(),
         {{0, check, true}, {1, show, true}, {99, show, false}, {1, show, true}}},
        {"a refusal uses it up, and the time counts from the start",
         0,
         Json::object(),
         {{0, check, false}, {80, check, false}, {20, check, true}}},
        {"no first chance however late", 0, Json::object(), {{500, show, false}, {0, show, true}}},
        {"the build's own interval",
         1,
         {{"time_between_ads", 5}},
         {{0, show, true}, {4, show, false}, {1, show, true}}},
        {"the first-open delay keeps the first chance",
         1,
         {{"fo_delay_interstitial", 50}},
         {{0, show, false}, {50, show, true}}},
        {"force", 0, {{"fo_delay_interstitial", 50}}, {{0, force, true}, {0, force, true}}},
        {"a clock set back", 1, Json::object(), {{0, show, true}, {-5000, show, true}}},
    };
    for (const auto& one : cases) {
        AdsRig rig(one.config);
        rig.launch(record({hook("a", {{"s", one.s}, {"cap", 9}})}, {{"tba", "100"}}));
        rig.wait(8000);
        InterstitialUnit& unit = rig.lib_ads.interstitials;
        // Even a forced ask is refused under this hook name. It comes before the steps, so the
        // first row also proves that it leaves the first chance unspent.
        EXPECT_FALSE(unit.show_interstitial("elsewhere", {.force = true}));
        for (const auto& [after, ask, allowed] : one.steps) {
            SCOPED_TRACE(fmt::format("{}, after {} s", one.what, after));
            rig.virtual_clock.skip(after);
            EXPECT_EQ(
                unit.show_interstitial("exit", {.force = ask == force, .check_only = ask == check}),
                allowed);
            // A check that is allowed must answer true without displaying anything.
            EXPECT_EQ(rig.take(show_interstitial).size(), allowed && ask != check ? 1 : 0);
            // A show uses up the loaded ad. Loading the next one here means that a later refusal
            // comes from the pacing and not from a lack of ads.
            if (!unit.is_interstitial_available()) {
                unit.walk.preload_interstitial();
            }
        }
    }
}

TEST(Interstitials, OpenOverTheLoadingScreenAndTheMinimumTimeCountsFromTheClose) {
    AdsRig rig(Json{{"show_ad_loading_screen", true}});
    rig.start({hook("a", {{"s", 1}})});
    EXPECT_FALSE(rig.display.loading_screen);
    EXPECT_TRUE(rig.lib_ads.show_interstitial("exit"));
    EXPECT_TRUE(rig.display.loading_screen);

    rig.wait(30'000);
    rig.events.dispatch(InterstitialEvent{{.action = AdAction::closed}});
    // 89 s have passed since the show but 59 s since the close, so a refusal here proves that the
    // minute starts at the close.
    rig.wait(59'000);
    EXPECT_FALSE(rig.lib_ads.show_interstitial("exit"));
    rig.wait(1000);
    EXPECT_TRUE(rig.lib_ads.show_interstitial("exit"));
}

TEST(Interstitials, AnOverrideUnitIsLoadedAndShownApartFromTheWaterfall) {
    const Json units{{"exit", {{"p", "ironsource"}, {"sid", "special"}}}};
    AdsRig rig(Json{{"interstitial_params", {{"ad_unit_ids", units}}}});
    const auto report = [&](AdAction action) {
        rig.events.dispatch(InterstitialEvent{
            {.action = action, .provider = "ironsource", .ad_unit_id = "special"}});
    };
    // Loads get no answer by themselves, so the test decides through report() what the network
    // says and when.
    rig.on_load = [](const Hook&) {};
    rig.start({hook("ironsource"), hook("b")});
    rig.ready = false;
    EXPECT_EQ(rig.watch_interstitial(), "none");
    report(AdAction::preload);
    EXPECT_THAT(rig.take(load_interstitial), ElementsAre("ironsource", "special"));

    rig.ready = true;
    EXPECT_TRUE(rig.lib_ads.interstitials.show_interstitial("exit", {.force = true}));
    EXPECT_THAT(rig.take(show_interstitial), ElementsAre("special"));
    report(AdAction::closed);
    // The close alone makes the override unit load again, and no hook of the waterfall is asked
    // along with it.
    EXPECT_THAT(rig.take(load_interstitial), ElementsAre("special"));
}

TEST(Interstitials, ComeAfterSoManySceneChanges) {
    AdsRig rig(Json{{"interstitial_params",
                     {{"change_scene_enabled", true}, {"change_scene_max_counter", 3}}}});
    rig.start({hook("a", {{"s", 1}})});
    for (const bool shows : {false, false, true, false}) {
        EXPECT_EQ(rig.lib_ads.interstitials.change_scene("exit"), shows);
    }
}

TEST(Interstitials, MilestonesCountNetworkAdsOnceAcrossRuns) {
    AdsRig rig;
    // The saved count of 3 and the milestone already marked stand for an earlier run. Four ads
    // bring the count to 6, as the house ad among them is left out; the event goes out at 5 and is
    // not repeated at 6.
    rig.frame.utils.tables.saveTable({{"ads_counter", {{"cnt", 3}, {"ads_displayed_01", true}}}},
                                     "lib_ads_data.json");
    rig.start({hook("house"), hook("a", {{"cap", 9}})});
    rig.analytics_events.clear();
    rig.watch_interstitial();
    rig.watch_interstitial();
    EXPECT_THAT(rig.analytics_events, IsEmpty());
    rig.watch_interstitial();
    rig.watch_interstitial();
    EXPECT_THAT(rig.analytics_events,
                ElementsAre(testing::Field(&AnalyticsEvent::log_name, "ads_displayed_05")));
    EXPECT_EQ(rig.frame.utils.tables.loadTable("lib_ads_data.json")["ads_counter"]["cnt"], 6);
}

TEST(Interstitials, AnAbsurdSavedCountDoesNotWrapAround) {
    AdsRig rig;
    // 1e300 fits no built-in integer type, so reading it and adding a show must still leave a
    // positive count.
    rig.frame.utils.tables.saveTable({{"ads_counter", {{"cnt", 1e300}}}}, "lib_ads_data.json");
    rig.start({hook("a")});
    rig.watch_interstitial();
    EXPECT_GT(rig.lib_ads.mediation.data.get_data("cnt", "ads_counter"), 0);
}

TEST(Interstitials, OnIosANetworkAdSilencesTheGame) {
    const struct {
        const char* target;
        const char* provider;
        bool silent;
    } cases[] = {{"itunes", "a", true}, {"itunes", "mivora", false}, {"play", "a", false}};
    for (const auto& [target, provider, silent] : cases) {
        AdsRig rig(Json::object(), target);
        rig.start({hook("a")});
        for (const AdAction action : {AdAction::displayed, AdAction::closed}) {
            rig.events.dispatch(InterstitialEvent{{.action = action, .provider = provider}});
        }
        // The close follows the display at once, yet the sound is still off 900 ms later and fully
        // back at 1100 ms.
        rig.wait(900);
        EXPECT_EQ(rig.audio.master_volume() < 0.01, silent) << target << provider;
        rig.wait(200);
        EXPECT_EQ(rig.audio.master_volume(), 1);
    }
}

}  // namespace
}  // namespace fornelo::ads_test
