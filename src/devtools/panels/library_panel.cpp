/*
 * Lays out the buttons that drive the ad library as a whole instead of a single adapter. The rows
 * are a table of labels and callbacks that build_column turns into buttons, apart from the video
 * button, which is made here because its label follows events and not presses. The callbacks refer
 * to the library object and to the parent group, so both must outlive the buttons.
 */
#include "devtools/panels/library_panel.h"

#include "devtools/panels/column.h"
#include "engine/widgets/push_button.h"

namespace fornelo {
namespace {

constexpr auto video_hook_name = "hookname_1";
constexpr auto no_video = "Video not available";

void show_any_interstitial(LibAdsV2& ads) {
    // With no hook names loaded, the name "change_scene" is used instead, so begin() is not read
    // from an empty container.
    const auto& names = ads.mediation.hook_names;
    ads.show_interstitial(names.empty() ? "change_scene" : *names.begin());
}

void reset_times(LibAdsV2& ads) {
    ads.mediation.pacing.global_last_ad_shown = 0;
    ads.mediation.data.forget_tables();
}

/// Its label follows the rewarded videos' events, which it also answers with an alert.
PushButton& add_video_button(LibAdsV2& ads, Group& parent) {
    // Readiness is asked again at the press, because the label shows only what the last event said
    // and a video may have come or gone since.
    const auto show = [&ads] {
        if (ads.videos.check_is_video_ready(video_hook_name).ready) {
            ads.videos.show_video();
        }
    };
    // The button starts in the parent without a position. build_column then inserts it into its
    // own group and places it like any other row.
    auto& button =
        parent.add<PushButton>({.size = {150, 30}, .label = no_video, .onRelease = show});
    Runtime& runtime = ads.mediation.frame.runtime;
    runtime.events.listen<RewardedVideoEvent>(button, [&](const RewardedVideoEvent& event) {
        // For other actions the event's success decides the label. When playback ends, success
        // tells whether the viewer earned the prize, so it picks the alert, and the library is
        // asked whether another video is ready. A watched video with no successor thus gives
        // thanks and the label "Video not available".
        bool ready = event.success;
        if (event.action == AdAction::playback_ended) {
            runtime.alerts.show(
                button, event.success ? Alert{"Thanks", "Thanks for watching.", {"No Problem"}}
                                      : Alert{"Huh", "No prize for you", {"Some other time"}});
            ready = ads.videos.is_video_ready(video_hook_name).ready;
        }
        button.set_label(ready ? "Show video" : no_video);
    });
    return button;
}

}  // namespace

Group& build_library_panel(LibAdsV2& ads, Group& parent, Vec2 position) {
    // A reference to the library's own flag, not a copy: the toggle row changes the real setting,
    // and its label reads it back after the press.
    bool& kept_hidden = ads.banners.keep_banner_hidden;
    const auto log_video_ready = [&] {
        ads.mediation.log("VIDEO READY: {}",
                          ads.videos.is_video_ready(video_hook_name, true).ready);
    };
    const std::vector<PanelSection> sections{
        {{"Init", [&] { ads.startup.init(); }}},
        {
            {"Preload interstitial", [&] { ads.interstitials.walk.preload_interstitial(); }},
            {"Show interstitial", [&] { show_any_interstitial(ads); }},
            {"Interstitial BAD HOOK", [&] { ads.show_interstitial("i_am_a_bad_hook_name"); }},
        },
        {
            {"Show banner", [&] { ads.banners.show_banner({}); }},
            {"Hide banner", [&] { ads.hide_banner(); }},
            {"Show NEXT banner", [&] { ads.banners.show_banner({.next = true}); }},
            {[&] { return fmt::format("Keep banner hidden {}", kept_hidden); },
             [&] { kept_hidden = !kept_hidden; }},
            {"Mivora banner", [] {}},  // The house ads have no banner.
        },
        {
            {"Show Panel", [&] { ads.panels.show_panel({}); }},
            {"Hide Panel", [&] { ads.panels.hide_panel({}); }},
        },
        {
            {"Load video", [&] { ads.videos.preload_video(); }},
            PanelRow::made_by([&] { return &add_video_button(ads, parent); }),
            {"Is video ready", log_video_ready},
        },
        {
            {"Change scene", [&] { ads.interstitials.change_scene("change_scene"); }},
            {"Reset times", [&] { reset_times(ads); }},
            {"Print roadmap", [&] { ads.mediation.print_road_map(); }},
        },
        {{"Download settings", [&] { ads.startup.get_remote_settings(); }}},
        {{"Loading screen", [&] { ads.mediation.full_screen.show_ad_loading_screen(true); }}},
    };
    // With sections 35 apart and the default step of 25, "Init" lies at 15, "Preload interstitial"
    // at 50 and "Show interstitial" at 75.
    return build_column(parent, position, {.sections = sections, .section_distance = 35});
}

}  // namespace fornelo
