#pragma once

#include "frame/frame.h"
#include "services/reminder_plan.h"

namespace fornelo {

/// Hands reminders to the system's notification service, where this build has one.
class ReminderScheduler {
public:
    ReminderScheduler(const Frame& frame, Logger log);

    /// Takes the notifications of iOS into use; false where they don't apply.
    bool start_ios();

    void schedule(const Reminder& reminder);
    void cancel_all();
    void clear_badge();

private:
    const Frame& frame_;
    Logger log_;

    // At most one is set.
    AndroidNotifications* android_ = nullptr;
    IosNotifications* ios_ = nullptr;
};

}  // namespace fornelo
