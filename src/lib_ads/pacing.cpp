/*
 * Lets an interstitial through in two stages: the delay after the first start, then either the
 * run's first chance or the minimum interval. A granted show restarts that interval and stores its
 * time as last_suspend. A check takes the same path but leaves both alone.
 */
#include "lib_ads/pacing.h"

#include <cstdlib>

namespace fornelo {

bool FirstOpenDelay::has_passed(std::optional<double> delay) {
    const Seconds age = frame_.runtime.clock.now() - frame_.session.first_run;
    if (!passed_ && static_cast<double>(age) < delay.value_or(0)) {
        log_("WARNING: {} denied before first open delay: {} / {}", to_string(unit_), age,
             delay.value_or(0));
        return false;
    }
    passed_ = true;
    return true;
}

bool Pacing::should_show_interstitial(const Hook& hook, bool check_only) {
    if (!first_open_.has_passed(frame_.mivora_settings.fo_delay_interstitial)) {
        return false;
    }
    const bool allowed =
        was_tried_before ? interval_has_passed() : takes_first_chance(hook, check_only);
    if (allowed && !check_only) {
        restart_interval();
        data_.set_data("last_suspend", global_last_ad_shown);
    }
    return allowed;
}

bool Pacing::takes_first_chance(const Hook& hook, bool check_only) {
    if (hook.s) {
        log_("initial show is true, force show");
    } else {
        log_("initial show is false, dont allow ad");
    }
    // Only a check of a hook with s set leaves the chance open, so that the real call after it
    // still finds it.
    was_tried_before = !(hook.s && check_only);
    return hook.s;
}

bool Pacing::interval_has_passed() const {
    const Seconds distance = std::abs(frame_.runtime.clock.now() - global_last_ad_shown);
    if (static_cast<double>(distance) < MIN_TIME_BETWEEN_ADS) {
        log_("Not displaying: too small GLOBAL time difference: {} / {}", distance,
             MIN_TIME_BETWEEN_ADS);
        return false;
    }
    return true;
}

void Pacing::apply_record(std::optional<double> tba) {
    MIN_TIME_BETWEEN_ADS = default_min_time;
    set_min_time_between_ads(tba);
    // The build's value goes last so that it wins: tba 90 and time_between_ads 30 give 30.
    set_min_time_between_ads(frame_.mivora_settings.time_between_ads);
}

void Pacing::set_min_time_between_ads(std::optional<double> seconds) {
    // An empty optional compares less than any number, so a missing value never reaches the
    // dereference.
    if (seconds > 0) {
        MIN_TIME_BETWEEN_ADS = *seconds;
    }
}

}  // namespace fornelo
