/*
 * Checks, over the rig's networks, when banners and panels are loaded, shown and hidden. Each test
 * sets what is sold out or lacking before start(), since loading begins there, and then reads the
 * hooks for one kind of operation with take(). The names a1 and a2 are two hooks of network a, so
 * a test can tell hooks and networks apart.
 */
#include "../ads_fixture.h"

namespace fornelo::ads_test {
namespace {

using enum Operation;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Banner, RotatesUntilAHookFills) {
    // A fill ends the rotation for at least two minutes. With everything sold out there is one
    // round at first and one more within that time, beginning with a2, where the first round
    // ended. A delay of 300 s outlasts the whole test.
    const struct {
        Json config;
        std::set<std::string> sold_out;
        Texts at_first;
        Texts in_two_minutes;
    } cases[] = {
        {Json::object(), {}, {"a1"}, {}},
        {Json::object(), {"a1"}, {"a1", "b"}, {}},
        {Json::object(), {"a1", "b", "a2"}, {"a1", "b", "a2"}, {"a2", "a1", "b"}},
        {{{"banners_disabled", true}}, {}, {}, {}},
        {{{"fo_delay_banner", 300}}, {}, {}, {}},
    };
    for (const auto& one : cases) {
        AdsRig rig(one.config);
        rig.sold_out = one.sold_out;
        rig.start({banner("a1"), banner("b"), banner("a2")});
        EXPECT_EQ(rig.take(load_banner), one.at_first);
        rig.wait(120'000);
        EXPECT_EQ(rig.take(load_banner), one.in_two_minutes);
    }
}

TEST(Banner, ComesBackAfterAnInterstitialUnlessTheGameHidIt) {
    AdsRig rig(Json{{"banner_border", true}});
    rig.start({banner("a1", {{"yAlign", "bottom"}}), hook("a2")});
    rig.watch_interstitial();
    EXPECT_THAT(rig.take(hide_banner), ElementsAre("a1"));
    // One load is from the start, the other from the return after the interstitial.
    EXPECT_THAT(rig.take(load_banner), ElementsAre("a1", "a1"));

    rig.lib_ads.hide_banner();
    rig.watch_interstitial();
    EXPECT_THAT(rig.take(load_banner), IsEmpty());
    // The border has to go with the banner, and comes back on the side that the hook's yAlign
    // names.
    EXPECT_FALSE(rig.display.border);

    rig.lib_ads.restore_banner();
    EXPECT_THAT(rig.take(load_banner), ElementsAre("a1"));
    EXPECT_EQ(rig.display.border, AdDisplay::Edge::bottom);
}

TEST(Panel, ShowsAFillOnlyOnceTheAppAllowsIt) {
    const struct {
        bool allowed;
        std::set<std::string> sold_out;
        Texts shown;
    } cases[] = {{false, {}, {}}, {true, {}, {"a"}}, {true, {"a"}, {"b"}}, {true, {"a", "b"}, {}}};
    for (const auto& [allowed, sold_out, shown] : cases) {
        AdsRig rig;
        rig.sold_out = sold_out;
        // The app's wish is given before the start, so the first fill already finds it: allowed,
        // it shows at once, otherwise it is held.
        rig.lib_ads.panels.show_panel({.hide = !allowed});
        rig.start({panel("a"), panel("b")});
        EXPECT_EQ(rig.take(show_panel), shown);
    }
}

TEST(Panel, AnInterstitialCanTurnTheNextOneAway) {
    AdsRig rig;
    rig.start({panel("a1"), hook("a2")});
    rig.lib_ads.interstitials.show_interstitial("exit", {.force = true, .panel_off_next = true});
    // The interstitial takes down the panel on screen as well as refusing the next request.
    EXPECT_THAT(rig.take(hide_panel), ElementsAre("a1"));
    EXPECT_FALSE(rig.lib_ads.panels.show_panel({}));
    EXPECT_TRUE(rig.lib_ads.panels.show_panel({}));
    EXPECT_THAT(rig.take(show_panel), ElementsAre("a1"));
}

TEST(Panel, FillsThatCannotBeShownAreNotLoadedForEver) {
    AdsRig rig;
    // Network a fills panels but cannot show them. Each fill sends the unit on to the next hook,
    // and without an end to that a1 and a2 would load in turn for ever; each may be tried only
    // once.
    rig.lacks["a"] = show_panel;
    rig.lib_ads.panels.show_panel({});
    rig.start({panel("a1"), panel("a2")});
    EXPECT_THAT(rig.take(load_panel), ElementsAre("a1", "a2"));
}

}  // namespace
}  // namespace fornelo::ads_test
