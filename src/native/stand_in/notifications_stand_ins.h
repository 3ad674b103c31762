/*
 * Two recording doubles, one for Android and one for iOS, give their shared `StandIn` base the
 * same call signal under different extension names. What they hold is public, so the host can read
 * the pending notifications and the badge without going through the report.
 */
#pragma once

#include <vector>

#include "native/notifications.h"
#include "native/stand_in/stand_in.h"

namespace fornelo {

/// Keeps what is scheduled and never shows it.
class AndroidNotificationsStandIn : public AndroidNotifications, public StandIn {
public:
    AndroidNotificationsStandIn(Runtime& runtime, NativeCalls& calls)
        : StandIn(runtime, calls, "notifications") {}

    void SetDebugMode(bool debug) override;
    void SetExactMode(bool exact) override;
    int schedule_notification(const Notification& notification) override;
    void cancel_all() override;

    std::vector<Notification> scheduled;
};

/// Keeps what is scheduled and never shows it.
class IosNotificationsStandIn : public IosNotifications, public StandIn {
public:
    // The iOS call takes its delay apart from its options, so the two are kept together here;
    // Android's `Notification` arrives as one value.
    struct Scheduled {
        Seconds delay;
        Options options;
    };

    IosNotificationsStandIn(Runtime& runtime, NativeCalls& calls)
        : StandIn(runtime, calls, "ios_notifications") {}

    void schedule_notification(Seconds delay, const Options& options) override;
    void cancel_all() override;
    void set_badge(int number) override;

    std::vector<Scheduled> scheduled;
    int badge = 0;
};

}  // namespace fornelo
