#pragma once

#include "frame/frame.h"
#include "lib_ads/ad_options.h"
#include "lib_ads/waterfall.h"

namespace fornelo {

using RoadMap = PerUnit<Waterfall>;

/// When each ad unit may be served, and when it loads next. Times are seconds.
class UnitSchedule : private Owner {
public:
    UnitSchedule(Frame& frame, const Logger& log, const AdOptions& options, const RoadMap& road_map)
        : frame_(frame), log_(log), options_(options), road_map_(road_map) {}

    /// Whether the build allows the unit and the record has hooks for it.
    bool ad_unit_enabled(AdUnit unit) const;

    /// Whether the library runs, the build allows the unit and its first timer has fired.
    bool can_serve(AdUnit unit);

    /// Replaces the unit's timer. A unit that is not enabled gets none.
    void set_preload_timer(AdUnit unit, double seconds);
    void cancel_preload_timer(AdUnit unit);
    void cancel_preload_timers();

    /// A timer is held from its arming until it is cancelled, also after it has fired.
    bool holds_timer(AdUnit unit) const { return timers_[unit].held; }

    /// No unit is served until a record has been applied.
    void close();

    /// Arms every unit's first timer.
    void open();

    bool initialized = false;

    /// The developer's switch that makes `ad_unit_enabled` always true.
    bool all_units_enabled = false;

    /// A unit's timer has fired.
    PerUnit<Signal<>> due;

    /// An ad was asked for while the library was not initialised.
    Signal<> asked_early;

private:
    struct Timer {
        TaskSlot task;
        bool held = false;
    };

    bool is_allowed(AdUnit unit) const;
    void fire(AdUnit unit);

    Frame& frame_;
    const Logger& log_;
    const AdOptions& options_;
    const RoadMap& road_map_;
    PerUnit<Timer> timers_;
    std::optional<PerUnit<bool>> can_serve_ads_;
};

}  // namespace fornelo
