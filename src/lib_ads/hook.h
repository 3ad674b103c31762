#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ports/clock.h"

namespace fornelo {

enum class HookType { other, interstitial, interstitial_video, banner, rewarded_video, panel };

/// How often a rewarded video may be offered at one hook name. An absent limit is none.
struct RewardLimits {
    std::optional<double> shows_per_day;
    std::optional<double> shows_per_hour;
};

/// One placement of the ad settings record: a place in a waterfall, served by one provider.
struct Hook {
    std::string p;  ///< The provider key.

    // The network's ids. Which is used for what is the adapter's business; "" counts as present.
    std::optional<std::string> pid;
    std::optional<std::string> sid;
    std::optional<std::string> tid;

    std::optional<std::string> url_params;  ///< House ads: added to the creative request as it is.

    // Where and how large a banner is
    std::optional<std::string> yAlign;  ///< "top" or "bottom".
    std::optional<std::string> banner_size;
    std::optional<std::string> size;
    std::optional<double> banner_width;
    std::optional<double> banner_height;
    std::optional<double> margin;

    // The waterfall's rules
    HookType ty = HookType::other;
    double pr = 0;                   ///< The priority: lower comes first.
    double cap = 1;                  ///< Shows in one loop.
    std::optional<std::string> mid;  ///< The hooks of one group share their count of shows.
    bool fpe = false;                ///< Passed over when its provider was the last one shown.
    bool s = false;                  ///< May take the first interstitial chance of a run.
    std::map<std::string, RewardLimits> limits;  ///< By rewarded hook name.
    std::optional<std::string> p_orig;           ///< The provider key before a renaming.

    // What has happened to it
    int displayed = 0;                ///< Shows in this loop.
    bool success = false;             ///< Whether its last answer was a fill.
    std::optional<Seconds> last_try;  ///< When that answer came.
    bool override = false;            ///< Set on a copy whose `sid` a hook name has replaced.
};

/// What an adapter is started with: the ids of one of its hooks.
struct InitParams {
    std::optional<std::string> pid;
    std::optional<std::string> sid;
    std::optional<std::string> tid;

    std::vector<std::string> sids;  ///< AdColony and Vungle: the `sid` of all their hooks.
    std::set<std::string> types;    ///< Appodeal: the `ty` of all its hooks, as the record has it.
    std::optional<bool> restrict_device_id;  ///< Vungle. The library leaves it absent.
};

}  // namespace fornelo
