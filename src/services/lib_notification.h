#pragma once

#include <optional>
#include <string_view>

#include "frame/frame.h"
#include "frame/notifications_init_block.h"
#include "native/permissions.h"
#include "services/reminder_scheduler.h"

namespace fornelo {

/// Android has answered a request for the notification permission.
struct LibNotificationEvent {
    static constexpr std::string_view name = "lib_notification_event";

    std::string_view action = "permission_request";
    bool has_permission = false;
    PermissionResult raw_event;
};

/// Local reminders that invite the child back, and the rules for when the system may ask for them.
class LibNotification : public Owner {
public:
    struct Options {
        std::optional<Millis> register_delay;
        bool dont_register = false;
        bool user_initiated = false;  ///< Asks for the permission whatever the moment.
    };

    /// Each `init` reads `notifications_init_blocked` and then clears it.
    LibNotification(const Frame& frame, NotificationsInitBlock& notifications_init_blocked)
        : frame_(frame), notifications_init_blocked_(notifications_init_blocked) {}

    /// Starts the reminders if the moment allows it; call it again at later quiet moments.
    /// Clears `notifications_init_blocked`, and answers `initialized`.
    bool init(const Options& options);
    bool initialized() const { return initialized_; }

    /// Replaces all reminders by new ones, counted from now. False when they are off or can't
    /// start.
    bool register_notifications();
    void cancel_notifications() { scheduler_.cancel_all(); }

    bool notifications_enabled(bool need_init = false) const;

    /// Whether the notification permission is held, or not needed.
    bool check_android_permission() const;
    void request_android_permission(Permissions::Listener listener);

private:
    void start_if_allowed(const Options& options);
    bool serve_ios_delay();
    bool is_good_moment_to_ask() const;
    void ask_for_permission(const Options& options);
    void on_permission_result(const PermissionResult& result, const Options& options);
    void initialise(const Options& options);
    void on_system_event(SystemEvent::Type type);

    const Frame& frame_;
    NotificationsInitBlock& notifications_init_blocked_;
    Runtime& runtime_ = frame_.runtime;
    const Settings& settings_ = frame_.mivora_settings;
    Session& session_ = frame_.session;
    Logger log_ = frame_.logger("LIB_NOTIFICATION");
    ReminderScheduler scheduler_{frame_, log_};

    bool initialized_ = false;
    std::optional<Seconds> ios_delay_start_;
    std::optional<Seconds> suspended_at_;
    TaskSlot register_timer_;
    TaskSlot lifecycle_listener_;
};

}  // namespace fornelo
