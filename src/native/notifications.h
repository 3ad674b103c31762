#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ports/clock.h"

namespace fornelo {

/// The extension that schedules local notifications on Android.
class AndroidNotifications {
public:
    struct Notification {
        std::optional<std::string> title;
        std::string text;
        Seconds delay = 0;
        std::string style;  ///< "default" or "image".
        std::optional<std::string> image;
        std::optional<std::string> url_params;
        std::optional<std::string> payload;
        bool unique_id = false;
        std::optional<int> notification_id;
    };

    virtual ~AndroidNotifications() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual void SetExactMode(bool exact) = 0;

    /// Gives the id that the system chose.
    virtual int schedule_notification(const Notification& notification) = 0;
    virtual void cancel_all() = 0;
};

/// The local notifications of iOS.
class IosNotifications {
public:
    struct Options {
        std::string alert;
        std::optional<int> badge;
        std::map<std::string, std::string> custom;
        std::optional<int> category;
    };

    virtual ~IosNotifications() = default;

    virtual void schedule_notification(Seconds delay, const Options& options) = 0;
    virtual void cancel_all() = 0;

    /// The number on the app's icon; 0 shows none.
    virtual void set_badge(int number) = 0;
};

}  // namespace fornelo
