#pragma once

#include <optional>

#include "services/lib_cmp.h"
#include "services/lib_firebase.h"
#include "services/lib_gdpr_notice.h"
#include "services/lib_notification.h"
#include "services/lib_remote_config.h"
#include "services/lib_singular.h"

namespace fornelo {

/// Owns the services, and starts those that the build settings switch on. Nothing waits for them.
class Services {
public:
    /// Remote configuration writes into `settings`, the frame's own. The reminders read and clear
    /// `notifications_init_blocked`.
    Services(const Frame& frame, Settings& settings,
             NotificationsInitBlock& notifications_init_blocked)
        : frame_(frame),
          writable_settings_(settings),
          notifications_init_blocked_(notifications_init_blocked) {}

    // The steps of start-up
    void load_remote_config();
    void init_cmp();
    void load_firebase_remote_config();

    // The steps of every visit to the menu
    void load_gdpr_notice(Engine& engine, const Toolkit& toolkit);
    void init_notifications();

    /// Each is made when it is first needed.
    LibCmp& lib_cmp() { return loaded(lib_cmp_); }
    LibSingular& lib_singular() { return loaded(lib_singular_); }
    LibFirebase& lib_firebase() { return loaded(lib_firebase_); }

private:
    template <class Module, class... Args>
    Module& loaded(std::optional<Module>& module, Args&... args) {
        return module ? *module : module.emplace(frame_, args...);
    }

    void init_singular();

    const Frame& frame_;
    Settings& writable_settings_;
    NotificationsInitBlock& notifications_init_blocked_;
    const Settings& settings_ = frame_.mivora_settings;
    Logger log_ = frame_.logger("MAIN");
    std::optional<RemoteConfig> remote_config_;
    std::optional<LibCmp> lib_cmp_;
    std::optional<LibSingular> lib_singular_;
    std::optional<LibFirebase> lib_firebase_;
    std::optional<LibGdprNotice> lib_gdpr_notice_;
    std::optional<LibNotification> lib_notification_;
};

}  // namespace fornelo
