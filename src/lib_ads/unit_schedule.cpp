/*
 * Decides when each ad unit may be served and signals when its next load is due. Opening arms a
 * first timer per enabled unit; when one fires, the unit becomes servable and its signal sends the
 * listeners to load. Closing withdraws that permission from all units at once, but leaves running
 * timers alone.
 */
#include "lib_ads/unit_schedule.h"

namespace fornelo {

// With showAds off, rewarded videos can still be allowed through show_rewarded.
bool UnitSchedule::is_allowed(AdUnit unit) const {
    return frame_.mivora_settings.showAds || (options_.show_rewarded && unit == AdUnit::video);
}

bool UnitSchedule::ad_unit_enabled(AdUnit unit) const {
    return all_units_enabled || (is_allowed(unit) && !road_map_[unit].empty());
}

bool UnitSchedule::can_serve(AdUnit unit) {
    if (!initialized) {
        log_("Not initialized - cant serve ads!");
        asked_early.emit();
        return false;
    }
    if (!is_allowed(unit)) {
        log_("Ads disabled - cant serve ads!");
        return false;
    }
    if (!can_serve_ads_ || !(*can_serve_ads_)[unit]) {
        log_("{} not ready yet - cant serve ads!", to_string(unit));
        return false;
    }
    return true;
}

// The old timer goes even when the unit is not enabled, so a disabled unit ends up holding none.
void UnitSchedule::set_preload_timer(AdUnit unit, double seconds) {
    cancel_preload_timer(unit);
    if (ad_unit_enabled(unit)) {
        timers_[unit].held = true;
        timers_[unit].task =
            frame_.runtime.timers.after(*this, seconds * 1000, [this, unit] { fire(unit); });
    }
}

void UnitSchedule::cancel_preload_timer(AdUnit unit) {
    timers_[unit].task.cancel();
    timers_[unit].held = false;
}

void UnitSchedule::cancel_preload_timers() {
    for (const AdUnit unit : ad_units) {
        cancel_preload_timer(unit);
    }
}

void UnitSchedule::close() {
    can_serve_ads_.reset();
}

void UnitSchedule::open() {
    can_serve_ads_.emplace();
    for (const AdUnit unit : ad_units) {
        set_preload_timer(unit, options_.PRELOAD_AFTER_TIME[unit]);
    }
}

void UnitSchedule::fire(AdUnit unit) {
    // A timer armed before close() can still run out afterwards, and then it must neither grant
    // permission nor signal.
    if (initialized && can_serve_ads_ && !road_map_[unit].empty()) {
        (*can_serve_ads_)[unit] = true;
        // Emitted after the flag is set, because listeners go on to ask can_serve() and would be
        // refused otherwise.
        due[unit].emit();
    }
}

}  // namespace fornelo
