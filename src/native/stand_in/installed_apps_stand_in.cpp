/*
 * Reports each call by name and answers the two questions about installed apps from the `packages`
 * list. Opening and installing change nothing in that list.
 */
#include "native/stand_in/installed_apps_stand_in.h"

#include <algorithm>

namespace fornelo {

void InstalledAppsStandIn::set_debug_mode(bool on) {
    report("set_debug_mode", on);
}

bool InstalledAppsStandIn::is_app_installed(const std::string& package) {
    report("is_app_installed", Json{{"package", package}});
    return std::ranges::find(packages, package) != packages.end();
}

std::vector<std::string> InstalledAppsStandIn::get_installed_apps() {
    report("get_installed_apps");
    return packages;
}

void InstalledAppsStandIn::open_app(const std::string& package,
                                    const std::optional<std::string>& store_url) {
    Json params{{"package", package}};
    // Without a store address the key is left out, not reported as null.
    if (store_url) {
        params["store_url"] = *store_url;
    }
    report("open_app", params);
}

void InstalledAppsStandIn::inline_install(const std::string& package) {
    report("inline_install", Json{{"package", package}});
}

}  // namespace fornelo
