/*
 * Keeps scheduled notifications in a list instead of showing them, for Android and for iOS. Each
 * call is reported first; scheduling then adds to `scheduled`, and cancelling empties it. The
 * delay is recorded, and no code here acts on it.
 */
#include "native/stand_in/notifications_stand_ins.h"

namespace fornelo {

void AndroidNotificationsStandIn::SetDebugMode(bool debug) {
    report("SetDebugMode", debug);
}

void AndroidNotificationsStandIn::SetExactMode(bool exact) {
    report("SetExactMode", exact);
}

int AndroidNotificationsStandIn::schedule_notification(const Notification& notification) {
    // Optional fields without a value drop out of the report; `unique_id` is there even when
    // false.
    report("schedule_notification",
           json::without_nulls({{"title", json::or_null(notification.title)},
                                {"text", notification.text},
                                {"delay", notification.delay},
                                {"style", notification.style},
                                {"image", json::or_null(notification.image)},
                                {"url_params", json::or_null(notification.url_params)},
                                {"payload", json::or_null(notification.payload)},
                                {"unique_id", notification.unique_id},
                                {"notification_id", json::or_null(notification.notification_id)}}));
    scheduled.push_back(notification);
    // Without an id of its own, the notification gets the length of the list, itself included: the
    // first gets 1, the third 3. After `cancel_all` the count starts at 1 again.
    return notification.notification_id.value_or(static_cast<int>(scheduled.size()));
}

void AndroidNotificationsStandIn::cancel_all() {
    report("cancel_all");
    scheduled.clear();
}

void IosNotificationsStandIn::schedule_notification(Seconds delay, const Options& options) {
    report("schedule_notification", delay,
           json::without_nulls({{"alert", options.alert},
                                {"badge", json::or_null(options.badge)},
                                {"custom", options.custom},
                                {"category", json::or_null(options.category)}}));
    scheduled.push_back({delay, options});
}

void IosNotificationsStandIn::cancel_all() {
    report("cancel_all");
    scheduled.clear();
}

void IosNotificationsStandIn::set_badge(int number) {
    report("set_badge", number);
    // The icon's number is kept apart from the `badge` of a scheduled notification, and
    // `cancel_all` leaves it as it is.
    badge = number;
}

}  // namespace fornelo
