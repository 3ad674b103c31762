/*
 * Decides whether a hook rests after a failed try and whether a preload answer belongs to a
 * waterfall, and logs the road map.
 */
#include "lib_ads/mediation.h"

#include <cstdlib>

namespace fornelo {

// A hook without a last_try is not in the pause. The distance is absolute, so a clock set back by
// more than the pause ends it too.
bool Mediation::is_in_no_fill_pause(const Hook& hook) const {
    return !hook.success && hook.last_try &&
           std::abs(now() - *hook.last_try) < options.no_fill_pause;
}

bool Mediation::awaits(const Waterfall& waterfall, const AdReport& answer,
                       std::string_view kind) const {
    if (waterfall.position() == 0) {
        log("{} counter not set, exiting listener", kind);
        return false;
    }
    if (answer.provider != waterfall.awaited()) {
        log("{} providers dont match, ignoring preload event", kind);
        return false;
    }
    return true;
}

void Mediation::print_road_map() const {
    for (const AdUnit unit : ad_units) {
        if (log.enabled() && !road_map[unit].empty()) {
            log.print_r({{to_string(unit), road_map[unit].describe()}}, "road_map");
        }
    }
}

}  // namespace fornelo
