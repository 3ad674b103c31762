/*
 * Checks the order in which the interstitial walk asks hooks for ads and shows them, and which
 * answers from networks it accepts. The rig can mark hooks as sold out, take operations away from
 * a provider or leave loads unanswered, and the tests compare the loads and shows that result.
 * Such settings go in before start(), because the start already sends the first load.
 */
#include "../ads_fixture.h"

namespace fornelo::ads_test {
namespace {

using enum Operation;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(InterstitialWalk, ShowsHooksInTheirTurn) {
    const Json twice{{"cap", 2}};
    const Json group{{"mid", 5}};
    const Json fpe{{"fpe", 1}};
    // In "house ad third" the house ad cuts into the three shows of "a" without resetting them:
    // "a" shows twice, then once more after it, and then "b" has its turn. In "a group", hooks
    // with the same "mid" share one turn, so "a2" is not reached while "a1" has ads. A hook with
    // "fpe" is put off after its own provider's ad unless shows are being counted or nothing else
    // has fill.
    const struct {
        const char* what;
        std::vector<Json> hooks;
        Texts shown;
        std::set<std::string> sold_out;
        bool counted = true;
    } cases[] = {
        {"caps", {hook("a", twice), hook("b")}, {"a", "a", "b", "a"}},
        {"a cap from par", {hook("a", {{"par", twice.dump()}}), hook("b")}, {"a", "a", "b"}},
        {"a group", {hook("a1", group), hook("b"), hook("a2", group)}, {"a1", "b", "a1", "b"}},
        {"no fill", {hook("a"), hook("b")}, {"b", "b"}, {"a"}},
        {"house ad first", {hook("house"), hook("a")}, {"house", "a", "house", "a"}},
        {"house ad third",
         {hook("a", {{"cap", 3}}), hook("b"), hook("house")},
         {"a", "a", "house", "a", "b", "a"}},
        {"two house ads",
         {hook("house1"), hook("a", twice), hook("house2")},
         {"house1", "a", "house2", "a", "house1"}},
        {"a house ad without fill", {hook("house"), hook("a")}, {"a", "a"}, {"house"}},
        {"backfill", {hook("a"), hook("house")}, {"house", "house"}, {"a"}},
        {"fpe while counting", {hook("a1"), hook("a2", fpe), hook("b")}, {"a1", "a2", "b"}},
        {"fpe", {hook("a1"), hook("a2", fpe), hook("b")}, {"a1", "b", "a2"}, {}, false},
        {"fpe below the cap",
         {hook("a", {{"cap", 3}, {"fpe", 1}}), hook("b")},
         {"a", "b", "a", "a"},
         {},
         false},
        {"fpe comes last", {hook("a1"), hook("a2", fpe), hook("b")}, {"a1", "a2"}, {"b"}, false},
    };
    for (const auto& one : cases) {
        AdsRig rig;
        rig.sold_out = one.sold_out;
        rig.lib_ads.interstitials.walk.set_xp_counted_mode(one.counted);
        rig.start(one.hooks);
        Texts shown;
        // A failed show also adds an entry, "none", so the loop ends even when no ad comes.
        while (shown.size() < one.shown.size()) {
            shown.push_back(rig.watch_interstitial());
        }
        EXPECT_EQ(shown, one.shown) << one.what;
    }
}

TEST(InterstitialWalk, RestsAfterALoopWithoutFillAndSparesHooksForAMinute) {
    AdsRig rig;
    rig.sold_out = {"a", "house"};
    rig.start({hook("a"), hook("house")});
    EXPECT_THAT(rig.take(load_interstitial), ElementsAre("a", "house"));
    rig.wait(85'000);
    EXPECT_THAT(rig.take(load_interstitial), IsEmpty()) << "the loop at 45 s is within the pause";
    // This completes 90 s, the second loop of 45 s, and by then both hooks may be asked again.
    rig.wait(5000);
    EXPECT_THAT(rig.take(load_interstitial), ElementsAre("a", "house"));
}

TEST(InterstitialWalk, TakesOnlyTheAnswerThatItAwaits) {
    AdsRig rig;
    rig.on_load = [](const Hook&) {};
    rig.start({hook("a"), hook("b", {{"ty", "interstitial_video"}})});
    InterstitialUnit& unit = rig.lib_ads.interstitials;
    answer_load(rig.events, {.p = "b"}, true);
    EXPECT_FALSE(unit.is_interstitial_available());

    // The failed show moves the walk from "a" to "b", whose type makes it load and show through
    // the video operations.
    EXPECT_FALSE(rig.lib_ads.show_interstitial("exit")) << "and gives the silent network up";
    EXPECT_THAT(rig.take(load_video), ElementsAre("b"));
    answer_load(rig.events, {.p = "a"}, true);
    EXPECT_FALSE(unit.is_interstitial_available());
    answer_load(rig.events, {.p = "b"}, true);
    // The success just before has settled the load, so this late failure must not discard the ad.
    answer_load(rig.events, {.p = "b"}, false);
    EXPECT_TRUE(unit.show_interstitial("exit", {.force = true}));
    EXPECT_THAT(rig.take(show_video), ElementsAre("b"));
}

TEST(InterstitialWalk, RestsAtAHookThatItCannotLoadButPassesOneThatNeverStarted) {
    // Without the load operation "a" blocks the walk and nobody is asked; without init it is
    // skipped and "b" is asked.
    for (const auto& [lacking, asked] : {std::pair{load_interstitial, Texts{}}, {init, {"b"}}}) {
        AdsRig rig;
        rig.lacks["a"] = lacking;
        rig.start({hook("a"), hook("b")});
        EXPECT_EQ(rig.take(load_interstitial), asked);
    }
}

TEST(InterstitialWalk, EndsThePassWhenAHouseAdCannotTakeItsTurn) {
    AdsRig rig;
    // The house ad's provider never starts, so its hook cannot be loaded when its turn comes.
    rig.lacks["mivora"] = init;
    rig.on_load = [](const Hook&) {};
    rig.start({hook("a"), hook("house"), hook("b")});

    // The pass began at "a"; a late display now makes it the house ad's turn.
    rig.events.dispatch(InterstitialEvent{{.action = AdAction::displayed, .provider = "b"}});
    answer_load(rig.events, {.p = "a"}, false);
    EXPECT_THAT(rig.take(load_interstitial), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace fornelo::ads_test
