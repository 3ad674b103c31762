/*
 * Runs the interstitial side of the ad library against scripted networks that answer inside the
 * call. Each test builds its own ScriptedAds, sets the fills before start() because loading begins
 * there, and then reads back the providers shown or the adapter calls made. The waterfall tests
 * force their shows and so see only the order of providers, while the pacing tests go through the
 * unforced call, where hook names and times count. The last test mixes random records and events
 * and checks only what must hold in every order.
 */
#include <gmock/gmock.h>

#include "scripted_ads.h"

namespace fornelo {
namespace {

TEST(InterstitialWaterfall, ShowsProvidersInTheOrderThatTheRecordAsksFor) {
    struct Case {
        const char* what;
        const char* hooks;
        const char* without_fill;
        const char* shown;
    };
    // Where a hook gives no priority, record_of() ranks it by its place in the list. A hook shows
    // once per round unless its cap says more, so caps "2" and "x" give a a b and then a again. A
    // priority that is no number drops the hook, while a cap that is no number counts as one.
    // Hooks with the same mid share a turn, which is why ironsource never follows a.
    const Case cases[] = {
        {"priorities", R"([{"p":"a","pr":"9"},{"p":"b","pr":2}])", "", "b a b a"},
        {"equal priorities", R"([{"p":"b","pr":1},{"p":"a","pr":1}])", "", "b a b a"},
        {"a priority that is no number", R"([{"p":"a","pr":"x"},{"p":"b"}])", "", "b b b b"},
        {"caps", R"([{"p":"a","cap":"2"},{"p":"b","cap":"x"}])", "", "a a b a"},
        {"a cap from par", R"([{"p":"a","par":"{\"cap\":3}"},{"p":"b"}])", "", "a a a b"},
        {"a group", R"([{"p":"a","mid":5},{"p":"b"},{"p":"ironsource","mid":5}])", "", "a b a b"},
        {"no fill", R"([{"p":"a"},{"p":"b"}])", "a", "b b b b"},
        {"an unknown provider", R"([{"p":"admob"},{"p":"b"}])", "", "b b b b"},
        {"a renamed house ad", R"([{"p":"chartboost","tid":"t"},{"p":"a"}])", "",
         "mivora a mivora a"},
        {"the house ad's turn", R"([{"p":"a","cap":9},{"p":"b"},{"p":"mivora"}])", "",
         "a a mivora a"},
        {"backfill", R"([{"p":"a"},{"p":"mivora"}])", "a", "mivora mivora mivora mivora"},
        {"a house ad without fill", R"([{"p":"mivora"},{"p":"a"}])", "mivora", "a a a a"},
    };
    for (const Case& one : cases) {
        ScriptedAds ads;
        // An empty without_fill matches no provider, so everything fills.
        ads.fills = [&](const std::string& provider) { return provider != one.without_fill; };
        ads.start(Json::parse(one.hooks));
        const std::string shown = ads.show_interstitials(4);
        EXPECT_EQ(shown, one.shown) << one.what;
    }
}

TEST(InterstitialWaterfall, OutsideCountedModeFpeMakesAProviderWaitForTheOthers) {
    ScriptedAds ads;
    // The mode is set before start(), so that the first walk already follows it. Then a shows
    // once, gives way to b, and takes the two shows left of its cap of 3.
    ads.lib_ads.interstitials.walk.set_xp_counted_mode(false);
    ads.start(Json::parse(R"([{"p":"a","cap":3,"fpe":1},{"p":"b"}])"));
    EXPECT_EQ(ads.show_interstitials(4), "a b a a");
}

TEST(InterstitialWaterfall, AHookWithoutFillRestsForAMinute) {
    ScriptedAds ads;
    ads.fills = [](auto&) { return false; };
    ads.start(Json::parse(R"([{"p":"a"}])"));
    // start() drops the calls of the first seconds and then waits long enough for the first
    // interstitial load, so exactly that one is left here.
    EXPECT_EQ(ads.take_calls(), "a.load_interstitial");
    // The hook must stay untouched for these 80 s and be tried once in the 10 s that follow.
    ads.wait(80'000);
    EXPECT_EQ(ads.take_calls(), "");
    ads.wait(10'000);
    EXPECT_EQ(ads.take_calls(), "a.load_interstitial");
}

TEST(InterstitialWaterfall, ThousandsOfHooksThatAnswerInsideTheCallEnd) {
    ScriptedAds ads;
    int loads = 0;
    // Only the last of the 20,000 hooks fills. Since each refusal arrives inside the load call, a
    // walk that started the next load from within the answer would nest 20,000 deep and could run
    // out of stack.
    ads.fills = [&](auto&) { return ++loads == 20'000; };
    ads.start(std::vector<Json>(20'000, {{"p", "a"}}));
    EXPECT_EQ(ads.show_interstitials(1), "a");
}

TEST(Pacing, TheFirstChanceNeedsItsFlagAndThenTheMinimumTimeHolds) {
    for (const int initial_show : {0, 1}) {
        ScriptedAds ads;
        ads.start({{{"p", "a"}, {"s", initial_show}}});
        // The record lists its hook names as " here, the re,,": blanks and empty entries are
        // dropped, which leaves "here" and "there", so "elsewhere" is refused whatever the pacing
        // says.
        EXPECT_FALSE(ads.lib_ads.show_interstitial("elsewhere"));
        // Asking first must not use up the chance, as the show right after it has to give the same
        // answer.
        EXPECT_EQ(ads.lib_ads.check_will_show_interstitial("there"), initial_show == 1);
        EXPECT_EQ(ads.lib_ads.show_interstitial("there"), initial_show == 1);

        // The minimum time runs from the close: 59 s after it is too early and 60 s is enough,
        // whether or not the first chance was open.
        ads.events.dispatch(InterstitialEvent{{.action = AdAction::closed}});
        ads.wait(59'000);
        EXPECT_FALSE(ads.lib_ads.show_interstitial("here"));
        ads.wait(1000);
        EXPECT_TRUE(ads.lib_ads.show_interstitial("here"));
    }
}

TEST(Pacing, TheFirstOpenDelayKeepsTheFirstChance) {
    ScriptedAds ads(Json{{"fo_delay_interstitial", 30}, {"show_ad_loading_screen", true}});
    ads.start({{{"p", "a"}, {"s", 1}}});
    // start() takes about 12 s, which is inside the delay of 30 s. Another 20 s pass it, and the
    // first chance is still there to be used. The loading screen may open only for a show that
    // goes ahead, not for the refused one.
    EXPECT_FALSE(ads.lib_ads.show_interstitial("here"));
    ads.wait(20'000);
    EXPECT_FALSE(ads.loading_screen);
    EXPECT_TRUE(ads.lib_ads.show_interstitial("here"));
    EXPECT_TRUE(ads.loading_screen);
}

TEST(Interstitials, AnOverrideUnitIsLoadedOnDemandAndAgainAfterItsClose) {
    ScriptedAds ads(Json::parse(
        R"({"interstitial_params":{"ad_unit_ids":{"here":{"p":"ironsource","sid":"special"}}}})"));
    ads.start({{{"p", "ironsource"}}});
    // From here on no load is answered, so whether the override unit is ready depends on
    // override_ready alone.
    ads.fills = [](auto&) { return std::nullopt; };
    ads.take_calls();
    // The regular hook was filled during start(), yet it does not stand in for the override: the
    // show fails and asks for the special unit instead.
    EXPECT_EQ(ads.show_interstitials(1), "-");
    EXPECT_EQ(ads.take_calls(), "ironsource.load_interstitial");

    ads.override_ready = true;
    EXPECT_TRUE(ads.lib_ads.interstitials.show_interstitial("here", {.force = true}));
    EXPECT_EQ(ads.shown.sid, "special");
    // The close names the ad unit, and the same unit is then loaded again for the next show.
    ads.events.dispatch(InterstitialEvent{
        {.action = AdAction::closed, .provider = "ironsource", .ad_unit_id = "special"}});
    EXPECT_EQ(ads.take_calls(), "ironsource.load_interstitial");
}

TEST(Interstitials, MilestonesCountNetworksAndNotHouseAds) {
    ScriptedAds ads;
    ads.start(Json::parse(R"([{"p":"mivora"},{"p":"a"}])"));
    // The two providers take turns with the house ad first, so nine shows hold four of a, and the
    // tenth is its fifth. If house ads counted, the fifth would already fall within the nine.
    ads.show_interstitials(9);
    EXPECT_THAT(ads.analytics_events, testing::SizeIs(1));
    ads.show_interstitials(1);
    EXPECT_EQ(ads.analytics_events.back().log_name, "ads_displayed_05");
}

TEST(Interstitials, EverySoManySceneChangesShowOne) {
    ScriptedAds ads(Json::parse(
        R"({"interstitial_params":{"change_scene_enabled":true,"change_scene_max_counter":2}})"));
    ads.start({{{"p", "a"}, {"s", 1}}});
    // With a counter of 2 the first change is only counted and the second shows. The hook's s of 1
    // opens the first chance without a wait.
    EXPECT_FALSE(ads.lib_ads.interstitials.change_scene("here"));
    EXPECT_TRUE(ads.lib_ads.interstitials.change_scene("here"));
}

Json random_hooks(Random& random) {
    // Names listed twice or more are drawn more often. "unknown" is not among the configured
    // providers, and caps of -1 and 0 are drawn on purpose as odd input.
    constexpr const char* providers[] = {"a", "b", "mivora", "mivora", "unknown"};
    constexpr const char* types[] = {
        "interstitial",   "interstitial", "interstitial", "interstitial_video",
        "rewarded_video", "banner",       "panel"};
    Json hooks = Json::array();
    for (int left = random.between(0, 9); left > 0; --left) {
        hooks.push_back({{"p", random.pick(providers)},
                         {"ty", random.pick(types)},
                         {"pr", random.between(0, 5)},
                         {"cap", random.between(-1, 3)},
                         {"mid", random.between(0, 2)},
                         {"fpe", random.between(0, 1)},
                         {"s", random.between(0, 1)}});
    }
    return hooks;
}

TEST(AdLibrary, AnyRecordAndAnyOrderOfEventsEndsAndKeepsThePacingAndTheConsent) {
    int shows = 0;
    for (int seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        Random random;
        random.seed(seed);
        ScriptedAds ads;
        ads.lib_ads.interstitials.walk.set_xp_counted_mode(random.coin());
        // A draw of 0 leaves the load unanswered; otherwise a coin decides between fill and no
        // fill.
        ads.fills = [&](auto&) {
            return random.between(0, 4) ? std::optional(random.coin()) : std::nullopt;
        };
        ads.stand_ins.google_ump.ads_allowed = false;
        ads.lib_cmp.init({});
        // Without consent no settings request may go out, so there is nothing to answer and
        // nothing to show.
        EXPECT_FALSE(ads.serve(ScriptedAds::record_of(random_hooks(random))));
        EXPECT_FALSE(ads.lib_ads.show_interstitial("here"));
        ads.stand_ins.google_ump.ads_allowed = true;
        // Gives the library an occasion to act on the consent. Its result is left open, but the
        // settings request must follow.
        ads.lib_ads.show_interstitial("here");
        ASSERT_TRUE(ads.serve(ScriptedAds::record_of(random_hooks(random))));

        std::optional<Seconds> last_show;
        for (int step = 0; step < 300; ++step) {
            // A report of any action, from a provider that may have neither loaded nor shown
            // anything.
            const AdReport stray{AdAction(random.between(0, 6)), random.coin(),
                                 random.coin() ? "a" : "mivora"};
            const Callback happenings[] = {
                [&] { ads.events.dispatch(InterstitialEvent{stray}); },
                [&] { ads.events.dispatch(VideoEvent{stray}); },
                [&] { ads.events.dispatch(BannerEvent{stray}); },
                [&] { ads.events.dispatch(PanelEvent{stray}); },
                [&] { ads.lib_ads.videos.show_video("here"); },
                [&] { ads.lib_ads.banners.show_banner({.next = random.coin()}); },
                [&] { ads.lib_ads.panels.show_panel({}); },
                [&] { ads.wait(random.between(1, 1500)); },
                [&] { ads.virtual_clock.skip(random.between(1, 60)); },
            };
            random.pick(happenings)();
            if (random.coin() && ads.lib_ads.show_interstitial("here")) {
                ++shows;
                // Before the first show there is no earlier one, so the gap is counted from zero
                // on the clock.
                EXPECT_GE(ads.clock.now() - last_show.value_or(0), 60);
                last_show = ads.clock.now();
            }
        }
    }
    // Guards against a run in which hardly anything shows and the pacing check above passes for
    // want of cases.
    EXPECT_GT(shows, 60);
}

}  // namespace
}  // namespace fornelo
