#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/ports/clock.h"
#include "frame/settings.h"

namespace fornelo {

struct Reminder {
    Seconds delay;
    NotificationText text;
};

/// Up to sixteen reminders at growing delays, with the enabled texts in random order. Every text is
/// used once before any is used again.
std::vector<Reminder> plan_reminders(const Settings& settings, Random& random);

}  // namespace fornelo
