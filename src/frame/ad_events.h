#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fornelo {

/// The provider key of the maker's own ads.
inline constexpr std::string_view house_ads_provider = "mivora";

enum class AdAction { preload, displayed, clicked, is_loaded, playback_ended, closed, show };

constexpr std::string_view to_string(AdAction action) {
    constexpr std::string_view names[] = {"preload",        "displayed", "clicked", "is_loaded",
                                          "playback_ended", "closed",    "show"};
    return names[static_cast<int>(action)];
}

/// What an adapter tells of one ad. It is dispatched as one of the four events below:
/// `InterstitialEvent{{.action = AdAction::preload, .success = true, .provider = "admob"}}`
struct AdReport {
    AdAction action;
    bool success = false;  ///< With `preload`, `show` and `playback_ended`.
    std::string provider;
    std::optional<std::string> info;        ///< Why a load failed.
    std::optional<std::string> ad_unit_id;  ///< Where the network's own event names one.

    bool operator==(const AdReport&) const = default;
};

/// Of an interstitial or a skippable video: `preload`, `displayed`, `closed`.
struct InterstitialEvent : AdReport {
    static constexpr std::string_view name = "interstitial_event";
};

/// Of a rewarded video: `preload`, `displayed`, `playback_ended` (success earns the reward) and,
/// from some networks, `closed`.
struct VideoEvent : AdReport {
    static constexpr std::string_view name = "video_event";
};

/// Of a banner: `show`.
struct BannerEvent : AdReport {
    static constexpr std::string_view name = "banner_event";
};

/// Of a panel: `preload`.
struct PanelEvent : AdReport {
    static constexpr std::string_view name = "panel_event";
};

/// An interstitial has gone, or none is going to come.
struct InterstitialClose {
    static constexpr std::string_view name = "interstitialClose";
};

/// The ad library's word to the app on a rewarded video: `preload` or `playback_ended`.
struct RewardedVideoEvent {
    static constexpr std::string_view name = "rewarded_video_event";

    AdAction action;
    bool success = false;

    bool operator==(const RewardedVideoEvent&) const = default;
};

/// Closes the full-screen ad that is open, be it a house ad or a simulated one. Only a debug build
/// listens, and nothing in the game sends it.
struct DebugCloseCreative {
    static constexpr std::string_view name = "debug_close_creative";

    bool clicked = false;   ///< A house ad closes as if it had been clicked.
    bool finished = false;  ///< A simulated rewarded video earns its reward.
};

}  // namespace fornelo
