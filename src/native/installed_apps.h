#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fornelo {

/// The maker's cross-promotion extension for Android. A package is an app's id in the store.
class InstalledApps {
public:
    virtual ~InstalledApps() = default;

    virtual void set_debug_mode(bool on) = 0;
    virtual bool is_app_installed(const std::string& package) = 0;
    virtual std::vector<std::string> get_installed_apps() = 0;

    /// Starts the app, or shows its store page when it is not installed.
    virtual void open_app(const std::string& package,
                          const std::optional<std::string>& store_url) = 0;

    /// Offers the app in the store's own sheet, without leaving this one.
    virtual void inline_install(const std::string& package) = 0;
};

}  // namespace fornelo
