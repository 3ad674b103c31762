#pragma once

#include <optional>
#include <string>

#include "lib_ads/units/banner_unit.h"
#include "lib_ads/units/panel_unit.h"
#include "lib_ads/units/pass.h"
#include "lib_ads/units/reward_history.h"

namespace fornelo {

struct VideoReadiness {
    bool ready = false;
    std::string reason = "unknown";  ///< Means nothing for a video that is ready.
};

/// What a developer puts in the place of the networks' rewarded videos.
class VideoSubstitute : public Owner {
public:
    virtual ~VideoSubstitute() = default;
    virtual bool is_video_ready() const = 0;
    virtual void show_video() = 0;
};

/// Rewarded videos. The app hears of loads and rewards by RewardedVideoEvent.
class VideoUnit : private Owner {
public:
    using HookName = std::optional<std::string>;

    VideoUnit(Mediation& mediation, BannerUnit& banners, PanelUnit& panels);

    /// Walks on to the next hook that may be asked, and asks it.
    void preload_video();

    /// Shows the loaded video whatever the limits say: ask `is_video_ready` first.
    void show_video(const HookName& hook_name = {});

    /// Unless it only checks, it starts a load when it finds no video.
    VideoReadiness is_video_ready(const HookName& hook_name = {}, bool check_only = false);
    VideoReadiness check_is_video_ready(const HookName& hook_name = {}) {
        return is_video_ready(hook_name, true);
    }

    /// While it is set, the unit loads the next video by itself.
    bool auto_load_video = true;

    /// The time since launch at which a video last began or ended.
    std::optional<Millis> last_video_shown_time;

    /// While it lives, it answers `is_video_ready` and `show_video`.
    Handle<VideoSubstitute> substitute;

private:
    void step();
    bool may_ask(const Hook& hook);
    void end_loop();
    void load_soon();
    std::optional<std::string> why_not_ready(const HookName& hook_name, bool check_only);

    void on_video_event(const VideoEvent& event);
    void on_preload(const VideoEvent& event);
    void note_end();
    void announce_end(bool rewarded);

    Mediation& ads_;
    BannerUnit& banners_;
    PanelUnit& panels_;
    Waterfall& waterfall_ = ads_.road_map[AdUnit::video];
    Pass pass_{waterfall_};  // After the waterfall that it walks.
    RewardHistory history_{ads_.data, ads_.frame.runtime.clock};
    Walk walk_;
    bool rewarded_video_success_ = false;
};

}  // namespace fornelo
