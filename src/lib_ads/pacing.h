#pragma once

#include <optional>

#include "frame/frame.h"
#include "lib_ads/ad_data.h"
#include "lib_ads/ad_unit.h"
#include "lib_ads/hook.h"

namespace fornelo {

/// Keeps one kind of ad away for a while after the app's very first start. Once passed, it is not
/// tested again in this run.
class FirstOpenDelay {
public:
    FirstOpenDelay(Frame& frame, const Logger& log, AdUnit unit)
        : frame_(frame), log_(log), unit_(unit) {}

    bool has_passed(std::optional<double> delay);

private:
    Frame& frame_;
    const Logger& log_;
    AdUnit unit_;
    bool passed_ = false;
};

/// How often an interstitial may come: not soon after the first start, at the first chance of a run
/// only if the hook asks for it, and then a minimum time after the last full-screen ad.
class Pacing {
public:
    Pacing(Frame& frame, const Logger& log, AdData& data) : frame_(frame), log_(log), data_(data) {}

    /// Unless it only checks, a yes counts as a show. A no uses up the first chance either way.
    bool should_show_interstitial(const Hook& hook, bool check_only);

    /// Takes the interval from a record's `tba`, unless the build has its own.
    void apply_record(std::optional<double> tba);

    double get_min_time_between_ads() const { return MIN_TIME_BETWEEN_ADS; }

    /// Anything but a positive number is ignored.
    void set_min_time_between_ads(std::optional<double> seconds);

    /// The minimum time counts from now.
    void restart_interval() { global_last_ad_shown = frame_.runtime.clock.now(); }

    static constexpr double default_min_time = 60;

    double MIN_TIME_BETWEEN_ADS = default_min_time;
    Seconds global_last_ad_shown = 0;
    bool was_tried_before = false;  ///< The first chance of this run is used up.

private:
    bool takes_first_chance(const Hook& hook, bool check_only);
    bool interval_has_passed() const;

    Frame& frame_;
    const Logger& log_;
    AdData& data_;
    FirstOpenDelay first_open_{frame_, log_, AdUnit::interstitial};
};

}  // namespace fornelo
