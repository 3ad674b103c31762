/*
 * Checks rewarded videos: the order of hooks, the limits per hook name, the reasons given when
 * none is ready, and the reward events sent to the app. The tests play the network's part by
 * dispatching video events after a show, since the unit learns from these how the playback went.
 */
#include "../ads_fixture.h"

namespace fornelo::ads_test {
namespace {

using enum Operation;
using testing::ElementsAre;

void report(AdsRig& rig, AdAction action, bool success = false) {
    rig.events.dispatch(VideoEvent{{.action = action, .success = success, .provider = "a"}});
}

// Plays one video to its rewarded end, with no close reported. The result of show_video() is not
// checked, so callers must verify the shows themselves.
void watch(AdsRig& rig) {
    rig.lib_ads.videos.show_video("gift");
    report(rig, AdAction::playback_ended, true);
    rig.wait(500);
}

TEST(RewardedVideos, WalkPastNoFillAndTheLastProviderEvenWithAdsOff) {
    AdsRig rig(Json{{"showAds", false}, {"force_show_rewarded", true}});
    rig.sold_out = {"b1"};
    rig.start({video("b1"), video("a1"), video("a2", {{"fpe", 1}}), video("b2")});
    for (int count = 0; count < 4; ++count) {
        watch(rig);
    }
    // "b1" has no fill, so "a1" comes first. "a2" has the same provider and "fpe", so it waits
    // until "b2" has shown, and then the walk wraps round to "a1".
    EXPECT_THAT(rig.take(show_rewarded_video), ElementsAre("a1", "b2", "a2", "a1"));
}

TEST(RewardedVideos, KeepToTheLimitsOfAHookName) {
    // A limit written as the text "3" works like the number, while "lots" sets no limit. When both
    // limits are reached the hour is named first, and a limit of 0 disables the name altogether.
    const struct {
        Json limits;
        int shows;
        Seconds later;
        std::string refusal;
    } cases[] = {
        {{{"shows_per_day", 3}}, 2, 0, ""},
        {{{"shows_per_day", "3"}}, 3, 7200, "day_cap_reached"},
        {{{"shows_per_day", 3}}, 3, 86'401, ""},
        {{{"shows_per_hour", 1}}, 1, 1800, "hour_cap_reached"},
        {{{"shows_per_hour", 1}}, 1, 3600, ""},
        {{{"shows_per_hour", 1}, {"shows_per_day", 1}}, 1, 0, "hour_cap_reached"},
        {{{"shows_per_day", 0}}, 0, 0, "hookname_disabled"},
        {{{"shows_per_day", "lots"}}, 3, 0, ""},
    };
    for (const auto& [limits, shows, later, refusal] : cases) {
        AdsRig rig;
        // "par" is JSON in a string and maps hook names to their limits, so "gift" can be
        // exhausted while "other" stays ready.
        rig.start({video("a", {{"par", Json{{"gift", limits}}.dump()}})});
        for (int count = 0; count < shows; ++count) {
            watch(rig);
        }
        rig.virtual_clock.skip(later);
        const VideoReadiness answer = rig.lib_ads.videos.is_video_ready("gift");
        EXPECT_EQ(answer.ready ? "" : answer.reason, refusal) << limits;
        EXPECT_TRUE(rig.lib_ads.videos.is_video_ready("other").ready);
    }
}

TEST(RewardedVideos, SayWhyNoneIsReady) {
    AdsRig rig;
    VideoUnit& videos = rig.lib_ads.videos;
    EXPECT_EQ(videos.is_video_ready().reason, "not_initialized");
    rig.launch(record({video("a1"), video("a2")}));
    EXPECT_EQ(videos.is_video_ready().reason, "cant_serve");
    rig.wait(6000);

    rig.ready = false;
    EXPECT_EQ(videos.check_is_video_ready().reason, "no_fill");
    rig.wait(1100);
    EXPECT_THAT(rig.take(load_rewarded_video), ElementsAre("a1"));
    EXPECT_EQ(videos.is_video_ready().reason, "no_fill");
    // By 1.1 s after each refused question one more hook has been asked, first "a1" and then "a2".
    rig.wait(1100);
    EXPECT_THAT(rig.take(load_rewarded_video), ElementsAre("a2"));
    videos.show_video();
    EXPECT_EQ(videos.is_video_ready().reason, "bad_hook_settings_0");
}

TEST(RewardedVideos, TellTheAppOfTheRewardAndHoldInterstitialsBack) {
    // A close sends false unless a reward was already given: a rewarded playback yields one event,
    // a playback without reward yields false twice, and a bare close yields false once.
    const std::pair<std::optional<bool>, std::vector<bool>> cases[] = {
        {true, {true}}, {false, {false, false}}, {std::nullopt, {false}}};
    for (const auto& [playback, expected] : cases) {
        AdsRig rig;
        rig.start({video("a1"), hook("a2", {{"s", 1}})});
        std::vector<bool> rewards;
        rig.events.listen<RewardedVideoEvent>(
            rig, [&](const RewardedVideoEvent& event) { rewards.push_back(event.success); });
        // So much time has passed that the interstitial's own pacing would allow it; the refusal
        // below is due to the video.
        rig.virtual_clock.skip(500);
        rig.lib_ads.videos.show_video();
        report(rig, AdAction::displayed);
        if (playback) {
            report(rig, AdAction::playback_ended, *playback);
            EXPECT_FALSE(rig.lib_ads.show_interstitial("exit"));
        }
        report(rig, AdAction::closed);
        EXPECT_EQ(rewards, expected);
    }
}

}  // namespace
}  // namespace fornelo::ads_test
