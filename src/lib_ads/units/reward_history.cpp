/*
 * Keeps a list of show times for each hook name in the data file, and judges the hourly and daily
 * limits from it. `add_show` appends the current time, while `refusal` drops the entries older
 * than a day, stores the rest and counts them. A limit that is not set refuses nothing.
 */
#include "lib_ads/units/reward_history.h"

#include <algorithm>

namespace fornelo {
namespace {

constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;

bool is_reached(std::optional<double> limit, std::ptrdiff_t count) {
    return limit && *limit <= static_cast<double>(count);
}

}  // namespace

void RewardHistory::add_show(const std::string& hook_name) {
    Json::array_t shows = json::elements(data_.get_data(hook_name));
    shows.push_back(clock_.now());
    data_.set_data(hook_name, std::move(shows));
}

std::optional<std::string_view> RewardHistory::refusal(const std::string& hook_name,
                                                       const RewardLimits& limits) {
    // A limit of 0 is reached without a single show, so it disables the name before the stored
    // shows are read.
    if (is_reached(limits.shows_per_day, 0) || is_reached(limits.shows_per_hour, 0)) {
        return "hookname_disabled";
    }
    const Json stored = data_.get_data(hook_name);
    if (!stored.is_array() || !(limits.shows_per_day || limits.shows_per_hour)) {
        return std::nullopt;
    }
    const auto age = [now = clock_.now()](const Json& show) {
        return static_cast<double>(now) - json::to_number(show).value_or(0);
    };
    Json::array_t shows = json::elements(stored);
    std::erase_if(shows, [&](const Json& show) { return age(show) > day; });
    data_.set_data(hook_name, shows);

    // With an hourly limit of 2 and shows that are 600, 3000 and 5000 seconds old, two fall within
    // the hour, and 2 <= 2 refuses.
    const auto in_last_hour =
        std::ranges::count_if(shows, [&](const Json& show) { return age(show) < hour; });
    if (is_reached(limits.shows_per_hour, in_last_hour)) {
        return "hour_cap_reached";
    }
    if (is_reached(limits.shows_per_day, std::ssize(shows))) {
        return "day_cap_reached";
    }
    return std::nullopt;
}

}  // namespace fornelo
