/*
 * Covers the rewarded video, banner and panel units over scripted networks. A test starts the
 * library with hooks of one kind, plays the network's part by sending events where needed, and
 * compares the adapter calls or the answers given to the app. take_calls() empties the log, so
 * each comparison sees only what happened since the one before.
 */
#include <gmock/gmock.h>

#include "scripted_ads.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

// The limits travel as JSON text inside the string par, keyed by hook name: {"shows_per_day":0}
// becomes {"here":{"shows_per_day":0}}. They must therefore be valid JSON themselves.
Json rewarded_hook(const std::string& limits = "{}") {
    return {{"p", "a"}, {"ty", "rewarded_video"}, {"par", R"({"here":)" + limits + "}"}};
}

// Without a value for rewarded the video is closed with no word of its end, as when a viewer
// leaves early.
void watch_video(ScriptedAds& ads, std::optional<bool> rewarded) {
    ads.lib_ads.videos.show_video("here");
    if (rewarded) {
        ads.events.dispatch(VideoEvent{{AdAction::playback_ended, *rewarded}});
    }
    ads.events.dispatch(VideoEvent{{AdAction::closed}});
    ads.wait(1000);
}

TEST(RewardedVideos, AreHeldBackByTheLimitsOfTheirHookName) {
    // Both videos are watched within about two seconds, before the skip. After 86,000 s they still
    // lie inside the day of 86,400 s, after 86,401 s they do not. When both caps are reached the
    // hour is the reason given, and a limit that is no number does not limit.
    const std::tuple<const char*, Seconds, const char*> cases[] = {
        {R"({"shows_per_day":0})", 0, "hookname_disabled"},
        {R"({"shows_per_day":"2"})", 86'000, "day_cap_reached"},
        {R"({"shows_per_day":2})", 86'401, "ready"},
        {R"({"shows_per_day":2,"shows_per_hour":2})", 1800, "hour_cap_reached"},
        {R"({"shows_per_hour":1})", 3601, "ready"},
        {R"({"shows_per_day":"many"})", 0, "ready"},
    };
    for (const auto& [limits, later, expected] : cases) {
        ScriptedAds ads;
        EXPECT_EQ(ads.lib_ads.videos.is_video_ready().reason, "not_initialized");
        ads.start(Json::array({rewarded_hook(limits)}));
        watch_video(ads, true);
        watch_video(ads, true);
        ads.virtual_clock.skip(later);
        const VideoReadiness answer = ads.lib_ads.videos.is_video_ready("here");
        EXPECT_EQ(answer.ready ? "ready" : answer.reason, expected) << limits;
    }
}

TEST(RewardedVideos, TellTheAppWhetherTheRewardWasEarned) {
    ScriptedAds ads(Json{{"showAds", false}, {"force_show_rewarded", true}});
    ads.start({rewarded_hook(), {{"p", "b"}}});
    // With showAds off, force_show_rewarded still lets the video load, while the interstitial hook
    // of b stays unloaded.
    EXPECT_EQ(ads.take_calls(), "a.load_rewarded_video");
    std::vector<bool> rewards;
    ads.events.listen<RewardedVideoEvent>(ads, [&](const RewardedVideoEvent& event) {
        if (event.action == AdAction::playback_ended) {
            rewards.push_back(event.success);
        }
    });

    watch_video(ads, true);
    watch_video(ads, std::nullopt);
    watch_video(ads, false);
    // Three videos give four reports, so a listener must not take the number of reports for the
    // number of videos. Only the first report is a reward.
    EXPECT_THAT(rewards, ElementsAre(true, false, false, false));
}

TEST(Banners, RotateToAFillAndComeBackAfterAnInterstitialUnlessKeptHidden) {
    ScriptedAds ads;
    ads.fills = [](const std::string& provider) { return provider != "a"; };
    // Hidden before the start, the banner has to wait for restore_banner().
    ads.lib_ads.hide_banner();
    ads.start(
        Json::parse(R"([{"p":"a","ty":"banner"},{"p":"b","ty":"banner"},{"p":"b","cap":9}])"));
    ads.take_calls();

    ads.lib_ads.restore_banner();
    EXPECT_EQ(ads.take_calls(), "a.load_banner b.load_banner");
    ads.show_interstitials(1);
    // The reload begins with b, which filled last, and does not try a again.
    EXPECT_EQ(ads.take_calls(), "a.hide_banner b.hide_banner b.load_banner b.load_interstitial");
    ads.lib_ads.hide_banner();
    ads.show_interstitials(1);
    // The app's own hide outlasts the interstitial, so its close must not bring the banner back.
    EXPECT_THAT(ads.take_calls(), testing::Not(testing::HasSubstr("load_banner")));
}

TEST(Panels, LoadAheadShowWhenAllowedAndSitOutOneTurnOnRequest) {
    ScriptedAds ads;
    ads.fills = [](const std::string& provider) { return provider != "a"; };
    ads.start(Json::parse(R"([{"p":"a","ty":"panel"},{"p":"b","ty":"panel"},{"p":"b"}])"));
    EXPECT_EQ(ads.take_calls(), "a.load_panel b.load_panel b.load_interstitial");

    // The request turns away one show_panel() and no more. The adapter logs no interstitial shows,
    // so the panel's call is the only one expected below.
    ads.lib_ads.interstitials.show_interstitial("here", {.force = true, .panel_off_next = true});
    EXPECT_FALSE(ads.lib_ads.panels.show_panel({}));
    EXPECT_TRUE(ads.lib_ads.panels.show_panel({}));
    EXPECT_EQ(ads.take_calls(), "b.show_panel");
}

}  // namespace
}  // namespace fornelo
