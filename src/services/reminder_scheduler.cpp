/*
 * Passes reminders to one of two notification back ends, or to neither. The constructor may take
 * the Android one from the settings, while the iOS one is taken only by start_ios, so on "itunes"
 * nothing is scheduled or cancelled before that call. The methods after it look at android_ first,
 * then at ios_, and do nothing when both are null.
 */
#include "services/reminder_scheduler.h"

#include "native/notifications.h"

namespace fornelo {
namespace {

// A premium version passes on any target but "itunes"; the others need a listed store and a native
// build together. So "play" without nativeBuild gives false unless premium_version is set.
bool uses_android_extension(const Settings& settings) {
    const std::string& target = settings.targetPlatform;
    if (!settings.push_notifications || target == "itunes") {
        return false;
    }
    const bool android_store = target == "play" || target == "amazon" || target == "huawei";
    return settings.premium_version || (android_store && settings.nativeBuild);
}

AndroidNotifications::Notification for_android(const Reminder& reminder) {
    const NotificationText& text = reminder.text;
    return {.title = text.title,
            .text = text.alert,
            .delay = reminder.delay,
            .style = text.image ? "image" : "default",
            .image = text.image,
            .url_params = text.url_params,
            .payload = text.payload,
            .unique_id = text.unique_id.is_true(),
            .notification_id = text.notification_id};
}

}  // namespace

ReminderScheduler::ReminderScheduler(const Frame& frame, Logger log)
    : frame_(frame), log_(std::move(log)) {
    if (uses_android_extension(frame.mivora_settings) && frame.extensions.android_notifications) {
        android_ = frame.extensions.android_notifications;
        android_->SetDebugMode(frame.mivora_settings.debug);
        android_->SetExactMode(false);
    }
}

// False on "itunes" too when the frame has no iOS extension. Since uses_android_extension refuses
// "itunes", this can't set a second back end beside the Android one.
bool ReminderScheduler::start_ios() {
    if (frame_.mivora_settings.targetPlatform == "itunes") {
        ios_ = frame_.extensions.ios_notifications;
    }
    return ios_ != nullptr;
}

void ReminderScheduler::schedule(const Reminder& reminder) {
    if (android_) {
        const int id = android_->schedule_notification(for_android(reminder));
        log_("scheduled notification {} in {} s", id, reminder.delay);
    } else if (ios_) {
        const NotificationText& text = reminder.text;
        ios_->schedule_notification(reminder.delay, {.alert = text.alert,
                                                     .badge = text.badge,
                                                     .custom = text.custom,
                                                     .category = text.category});
    }
}

void ReminderScheduler::cancel_all() {
    if (android_) {
        android_->cancel_all();
    } else if (ios_) {
        ios_->cancel_all();
    }
}

void ReminderScheduler::clear_badge() {
    // Only the iOS back end is asked to reset a badge; with Android this does nothing.
    if (ios_) {
        ios_->set_badge(0);
    }
}

}  // namespace fornelo
