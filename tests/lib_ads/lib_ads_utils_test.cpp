/*
 * Checks which ad actions reach analytics, and under which hook name, and that a stored
 * advertising id is renewed a single time.
 */
#include "ads_fixture.h"

namespace fornelo::ads_test {
namespace {

TEST(LibAdsUtils, PassesDisplaysClicksAndRewardsToAnalytics) {
    // A display by a network gives a second event, "ad_displayed", which a house ad does not.
    // Interstitial events carry the last interstitial's hook name and rewarded ones the last
    // video's; a load is not passed on at all.
    const struct {
        const char* category;
        const char* action;
        Texts events;
    } cases[] = {
        {"ads_a", "interstitial_displayed", {"interstitial_displayed exit", "ad_displayed exit"}},
        {"ads_mivora", "interstitial_displayed", {"interstitial_displayed exit"}},
        {"ads_a", "rewarded_finished", {"rewarded_finished gift"}},
        {"ads_a", "interstitial_load", {}},
    };
    for (const auto& [category, action, expected] : cases) {
        AdsRig rig;
        rig.utils.last_interstitial_hookname = "exit";
        rig.utils.last_video_hookname = "gift";
        rig.utils.log(category, action);
        Texts events;
        for (const auto& [name, params] : rig.analytics_events) {
            events.push_back(name + " " + params.value("hook_name", ""));
            EXPECT_EQ(params.value("network", ""), category);
        }
        EXPECT_EQ(events, expected);
    }
}

TEST(LibAdsUtils, AnOldAdvertisingIdIsReplacedOnce) {
    AdsRig rig;
    rig.utils.save_adid("old");
    rig.start({});
    const auto fresh = rig.utils.load_adid();
    // The fallback "old" makes a missing id fail as well as an unchanged one.
    EXPECT_NE(fresh.value_or("old"), "old");
    // A restart must keep the id, or it would change with every start of the ads.
    rig.lib_ads.startup.restart_ads();
    EXPECT_EQ(rig.utils.load_adid(), fresh);
}

}  // namespace
}  // namespace fornelo::ads_test
