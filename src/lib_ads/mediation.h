#pragma once

#include <set>
#include <string>

#include "lib_ads/full_screen_ads.h"
#include "lib_ads/lib_ads_utils.h"
#include "lib_ads/pacing.h"
#include "lib_ads/providers.h"
#include "lib_ads/unit_schedule.h"

namespace fornelo {

/// What the ad library's start-up and its four units share.
struct Mediation {
    Mediation(Frame& frame, LibAdsUtils& utils, AdDisplay& display, AdapterSource adapters)
        : frame(frame),
          utils(utils),
          display(display),
          providers(frame.runtime.timers, log, std::move(adapters)) {}

    Seconds now() const { return frame.runtime.clock.now(); }
    bool interstitials_disabled() const { return has_record && hook_names.empty(); }

    /// Whether the hook had no ad when it was last asked, and that was a short time ago.
    bool is_in_no_fill_pause(const Hook& hook) const;

    /// Whether a preload answer is the one that this waterfall waits for. `kind` is for the log.
    bool awaits(const Waterfall& waterfall, const AdReport& answer, std::string_view kind) const;

    void print_road_map() const;

    Frame& frame;
    LibAdsUtils& utils;
    AdDisplay& display;
    Logger log = frame.logger("LIB_ADS_V2");
    AdOptions options{frame.mivora_settings, frame.configuration};
    AdData data{frame.utils.tables};
    Pacing pacing{frame, log, data};
    FullScreenAds full_screen{frame, log, data, display};

    // These are replaced by every record that is applied.
    bool has_record = false;
    std::set<std::string> hook_names;
    RoadMap road_map;
    Providers providers;

    UnitSchedule schedule{frame, log, options, road_map};
};

}  // namespace fornelo
