/*
 * Checks how reminders are planned from the enabled texts: which are used, in what order, and
 * after what delay. The helpers add a disabled text and numbered ones, so each reminder can be
 * traced back to its text.
 */
#include "services/reminder_plan.h"

#include <algorithm>
#include <set>
#include <span>

#include <gmock/gmock.h>

namespace fornelo {
namespace {

std::vector<Reminder> plan(Settings settings, int enabled_texts) {
    // The disabled text goes first, where a plan that failed to skip it would soon show it.
    settings.notifications.push_back({.alert = "off", .disabled = true});
    for (int number = 0; number < enabled_texts; ++number) {
        settings.notifications.push_back({.alert = std::to_string(number)});
    }
    Random random;
    return plan_reminders(settings, random);
}

std::size_t different_texts(std::span<const Reminder> reminders) {
    std::set<std::string> texts;
    for (const Reminder& reminder : reminders) {
        EXPECT_NE(reminder.text.alert, "off");
        texts.insert(reminder.text.alert);
    }
    return texts.size();
}

TEST(ReminderPlan, UsesEachEnabledTextOnceInRandomOrderUpToSixteen) {
    const auto seven = plan({}, 7);
    EXPECT_EQ(seven.size(), 7);
    EXPECT_EQ(different_texts(seven), 7);
    // The texts are single digits, so sorting them as strings matches the order they were added
    // in.
    EXPECT_FALSE(std::ranges::is_sorted(seven, {}, [](const auto& r) { return r.text.alert; }));

    std::vector<Seconds> hours;
    for (const Reminder& reminder : plan({}, 20)) {
        hours.push_back(reminder.delay / 3600);
    }
    // Twenty texts are cut to sixteen delays, from one hour to 1176 hours, which is seven weeks.
    EXPECT_THAT(hours, testing::ElementsAre(1, 6, 12, 24, 48, 72, 96, 120, 144, 168, 336, 504, 672,
                                            840, 1008, 1176));
    EXPECT_EQ(plan({.debug = true}, 3).back().delay, 60);
}

TEST(ReminderPlan, DuplicatesFillAllSixteenFromAFreshDraw) {
    const Settings settings{.push_notifications_duplicates = true};
    const auto reminders = plan(settings, 10);
    ASSERT_EQ(reminders.size(), 16);
    // Ten texts fill the first ten places; the other six come from a new draw, without repeats
    // among themselves.
    EXPECT_EQ(different_texts(std::span(reminders).first(10)), 10);
    EXPECT_EQ(different_texts(std::span(reminders).last(6)), 6);
    EXPECT_TRUE(plan(settings, 0).empty());
}

}  // namespace
}  // namespace fornelo
