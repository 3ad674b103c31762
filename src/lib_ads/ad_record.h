#pragma once

#include <set>
#include <string>
#include <vector>

#include "frame/logger.h"
#include "lib_ads/ad_options.h"
#include "lib_ads/hook.h"

namespace fornelo {

/// What is left of an ad settings record for this build.
struct ParsedRecord {
    struct Provider {
        std::string provider;
        InitParams init_params;
    };

    bool is_eu = false;
    std::set<std::string> hook_names;  ///< Where an interstitial may show.
    std::vector<Provider> providers;   ///< In the order of their first hooks.
    PerUnit<std::vector<Hook>> hooks;  ///< By priority, and then in the record's order.
    std::string version = "0";         ///< That of the first hook that is left.
    std::vector<std::string> notes;    ///< Hooks renamed and removed, for a debug build's log.
};

/// Whether the record is this app's, and has a list of complete hooks for this store. It turns the
/// priorities into numbers as it goes.
bool is_valid_settings(Json& record, const Settings& settings);

/// The `v` of the first hook in a valid record, else "0".
std::string first_hook_version(const Json& record, const Settings& settings);

/// A pure function of its arguments, so that it may run off the frame.
ParsedRecord parse_settings(const Json& record, const Settings& settings, const AdOptions& options);

}  // namespace fornelo
