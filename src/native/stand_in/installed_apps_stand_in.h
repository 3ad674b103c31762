#pragma once

#include "native/installed_apps.h"
#include "native/stand_in/stand_in.h"

namespace fornelo {

/// A device that has the apps in `packages`, and opens none of them.
class InstalledAppsStandIn : public InstalledApps, public StandIn {
public:
    InstalledAppsStandIn(Runtime& runtime, NativeCalls& calls)
        : StandIn(runtime, calls, "installed_apps") {}

    void set_debug_mode(bool on) override;
    bool is_app_installed(const std::string& package) override;
    std::vector<std::string> get_installed_apps() override;
    void open_app(const std::string& package, const std::optional<std::string>& store_url) override;
    void inline_install(const std::string& package) override;

    std::vector<std::string> packages = {"si.dorvel.apps.fornelo"};
};

}  // namespace fornelo
