#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/core/lifetime.h"

namespace fornelo {

struct PermissionRequest {
    std::string permission;  ///< "android.permission.POST_NOTIFICATIONS", ...
    std::string urgency;     ///< "Low", "Normal" or "Critical".

    /// Shown before the user is asked a second time.
    std::string rationale_title;
    std::string rationale_text;

    /// Shown when only the system's settings can still grant it.
    std::string settings_title;
    std::string settings_text;
};

struct PermissionResult {
    std::set<std::string> granted;  ///< As `Permissions::granted`.
    bool never_ask_again = false;
};

/// The permissions that Android grants while the app runs.
class Permissions {
public:
    using Listener = std::function<void(const PermissionResult&)>;

    static constexpr auto write_external_storage = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr auto storage_group = "Storage";

    virtual ~Permissions() = default;

    /// What the app holds now: single permissions, and groups such as "Storage".
    virtual std::set<std::string> granted() const = 0;

    /// Asks the user. The answer comes in a later frame, and never after the owner has ended.
    virtual void request(const Owner& owner, const PermissionRequest& request,
                         Listener listener) = 0;
};

}  // namespace fornelo
