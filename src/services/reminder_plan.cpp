/*
 * Draws a random enabled text for each of a fixed series of delays and returns the reminders with
 * the earliest first.
 */
#include "services/reminder_plan.h"

#include <algorithm>
#include <array>

namespace fornelo {
namespace {

constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;
constexpr Seconds week = 7 * day;

// clang-format off
constexpr std::array time_def{
    hour, 6 * hour, 12 * hour,
    day, 2 * day, 3 * day, 4 * day, 5 * day, 6 * day,
    week, 2 * week, 3 * week, 4 * week, 5 * week, 6 * week, 7 * week,
};
// clang-format on

constexpr Seconds debug_step = 20;

}  // namespace

std::vector<Reminder> plan_reminders(const Settings& settings, Random& random) {
    std::vector<NotificationText> enabled = settings.notifications;
    std::erase_if(enabled, [](const NotificationText& text) { return text.disabled.is_true(); });
    // An empty list must not repeat, since the pool could never be refilled.
    const bool repeats = settings.push_notifications_duplicates && !enabled.empty();
    // Without repeats, 4 texts fill the first 4 delays, up to one day; with them all 16 are
    // filled.
    const std::size_t count = repeats ? time_def.size() : std::min(time_def.size(), enabled.size());

    std::vector<Reminder> plan;
    std::vector<NotificationText> pool;
    for (std::size_t step = 0; step < count; ++step) {
        // Refilled only when empty, so each text is used once before one returns.
        if (pool.empty()) {
            pool = enabled;
        }
        const auto drawn = pool.begin() + random.between(0, static_cast<int>(pool.size()) - 1);
        const Seconds debug_delay = static_cast<Seconds>(step + 1) * debug_step;
        plan.push_back({settings.debug ? debug_delay : time_def[step], std::move(*drawn)});
        pool.erase(drawn);
    }
    return plan;
}

}  // namespace fornelo
