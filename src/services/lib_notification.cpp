/*
 * Starts local reminders once the settings, the session, the iOS delay and the Android permission
 * allow it. `init` goes through `start_if_allowed`, which ends in `initialise` at once, in a
 * permission request whose answer can reach `initialise` later, or in a mere log line.
 * `initialise` sets a timer for the first registration and listens to suspend and resume, so that
 * a long absence plans the reminders anew. The session flag `notifications` gates both starting
 * and registering, and is off while a permission request is open.
 */
#include "services/lib_notification.h"

#include <cmath>
#include <cstdlib>

namespace fornelo {
namespace {

constexpr auto post_notifications = "android.permission.POST_NOTIFICATIONS";
constexpr auto permission_title = "Notifications permission required";

}  // namespace

bool LibNotification::init(const Options& options) {
    if (!notifications_enabled()) {
        log_("Local notifications disabled.");
    } else if (!initialized_) {
        start_if_allowed(options);
    }
    // Must stay after `start_if_allowed`: the iOS delay and the choice of a good moment read the
    // block, so clearing it earlier would let this very call through.
    notifications_init_blocked_.clear();
    return initialized_;
}

bool LibNotification::register_notifications() {
    // `dont_register` keeps the nested `init` from setting the timer, which would register the
    // reminders a second time soon after this call.
    if (!notifications_enabled() || (!initialized_ && !init({.dont_register = true}))) {
        return false;
    }
    cancel_notifications();
    for (const Reminder& reminder : plan_reminders(settings_, runtime_.random)) {
        scheduler_.schedule(reminder);
    }
    return true;
}

bool LibNotification::notifications_enabled(bool need_init) const {
    // With `need_init` false this tells whether reminders are wanted at all, which `init` has to
    // know before anything has started.
    return settings_.push_notifications && session_.notifications && (initialized_ || !need_init);
}

bool LibNotification::check_android_permission() const {
    constexpr int first_asking_api_level = 33;
    // Android below API level 33 has no runtime permission for notifications, so level 32 returns
    // true at once, as other systems do, while level 33 goes on to look at the granted set.
    if (!frame_.device().is_android() || frame_.device().api_level < first_asking_api_level) {
        return true;
    }
    const Permissions* permissions = frame_.extensions.permissions;
    return permissions && permissions->granted().contains(post_notifications);
}

void LibNotification::request_android_permission(Permissions::Listener listener) {
    const PermissionRequest request{
        .permission = post_notifications,
        .urgency = "Low",
        .rationale_title = permission_title,
        .rationale_text = "This app would like to send you notifications.",
        .settings_title = permission_title,
        .settings_text =
            "This app would like to send you notifications. Please, grant notifications "
            "permission within Settings.",
    };
    if (Permissions* permissions = frame_.extensions.permissions) {
        permissions->request(*this, request, std::move(listener));
    }
}

void LibNotification::start_if_allowed(const Options& options) {
    // Each test passes where it does not apply, so one chain serves all platforms. A user's own
    // wish skips the test of the moment, but not the iOS delay.
    if (!serve_ios_delay()) {
        log_("Can not initialize at this time");
    } else if (check_android_permission()) {
        initialise(options);
    } else if (options.user_initiated || is_good_moment_to_ask()) {
        ask_for_permission(options);
    } else {
        log_("WARNING: permission request denied");
    }
}

// iOS asks the user as soon as something is scheduled, so the first scheduling of an install waits.
bool LibNotification::serve_ios_delay() {
    if (settings_.push_notifications_delay <= 0 || settings_.targetPlatform != "itunes" ||
        session_.notifications_alert_shown) {
        return true;
    }
    // Tested before the start is noted, so a blocked call does not set the wait going.
    if (notifications_init_blocked_.is_blocked()) {
        return false;
    }
    const Seconds now = runtime_.clock.now();
    // The wait runs from the first unblocked call, not from launch, and its start is kept in
    // memory only. With a delay of 60, calls at 1000 and 1059 are refused and one at 1060 passes.
    ios_delay_start_ = ios_delay_start_.value_or(now);
    if (now - *ios_delay_start_ < settings_.push_notifications_delay) {
        return false;
    }
    session_.notifications_alert_shown = true;
    session_.save();
    return true;
}

bool LibNotification::is_good_moment_to_ask() const {
    const Seconds installed_for = runtime_.clock.now() - session_.first_run;
    // The timeline counts milliseconds. Whole seconds are compared, so 59999 counts as 59 and
    // misses a minimum of 60.
    const double running_for = std::floor(runtime_.timeline.now() / 1000);
    const bool blocked = notifications_init_blocked_.is_blocked() &&
                         !settings_.notifications_request_allow_while_init_blocked;
    return installed_for >= settings_.fo_delay_notification.value_or(0) &&
           running_for >= settings_.notifications_request_min_seconds_running && !blocked;
}

void LibNotification::ask_for_permission(const Options& options) {
    // Off until it is granted, so that one run asks only once.
    session_.notifications = false;
    session_.notifications_was_requested = true;
    frame_.utils.analytics.logEvent("notifications_requested",
                                    {{"requested", typed_value(true, "boolean")},
                                     {"action", typed_value("notifications_requested", "string")}});
    // `options` is copied into the callback, because the answer may come after the caller's object
    // is gone.
    request_android_permission(
        [this, options](const PermissionResult& result) { on_permission_result(result, options); });
}

void LibNotification::on_permission_result(const PermissionResult& result, const Options& options) {
    // Asks for the permission's present state instead of reading it from `result`, which serves
    // only for `never_ask_again` and as the event's raw data.
    const bool granted = check_android_permission();
    // Has to be set before the reminders register, since `register_notifications` gives up while
    // this flag is false.
    session_.notifications = granted;
    session_.save();
    const char* action = granted ? "notifications_allowed" : "notifications_denied";
    frame_.utils.analytics.logEvent(
        "notifications_permission",
        {{"allowed", typed_value(granted, "boolean")}, {"action", typed_value(action, "string")}});
    if (granted) {
        initialise(options);
    } else {
        log_("WARNING: notifications permission not granted");
    }
    if (!granted && result.never_ask_again) {
        runtime_.alerts.show(
            *this, {.title = permission_title,
                    .message = "To enable notifications, please open the settings app manually "
                               "and grant notifications permission for this app.",
                    .buttons = {"OK"}});
    }
    runtime_.events.dispatch(LibNotificationEvent{.has_permission = granted, .raw_event = result});
}

void LibNotification::initialise(const Options& options) {
    constexpr Millis ios_pause = 1000;
    initialized_ = true;
    const Millis pause = scheduler_.start_ios() ? ios_pause : 0;
    scheduler_.clear_badge();
    if (!options.dont_register) {
        // A delay given by the caller replaces the iOS pause, even when it is 0.
        register_timer_ = runtime_.timers.after(*this, options.register_delay.value_or(pause),
                                                [this] { register_notifications(); });
    }
    lifecycle_listener_ = runtime_.events.listen<SystemEvent>(
        *this, [this](const SystemEvent& event) { on_system_event(event.type); });
}

void LibNotification::on_system_event(SystemEvent::Type type) {
    constexpr Seconds longest_short_absence = 1800;
    const Seconds now = runtime_.clock.now();
    if (type == SystemEvent::Type::applicationSuspend) {
        suspended_at_ = now;
    } else if (type == SystemEvent::Type::applicationResume && settings_.push_notifications) {
        scheduler_.clear_badge();
        // `std::abs` lets a clock that was set back during the absence count too. An absence of
        // exactly 1800 seconds keeps the old reminders, 1801 plans new ones.
        if (suspended_at_ && std::abs(now - *suspended_at_) > longest_short_absence) {
            register_notifications();
        }
    }
}

}  // namespace fornelo
