#include "lib_ads/house_ads/lib_installed_apps.h"

#include "engine/io/json.h"
#include "native/installed_apps.h"

namespace fornelo {

namespace {

constexpr std::string_view not_available = "not available";

InstalledApps* find_extension(const Frame& frame) {
    const Settings& settings = frame.mivora_settings;
    const bool android_store =
        settings.targetPlatform == "play" || settings.targetPlatform == "amazon";
    const bool allowed = android_store && settings.nativeBuild && !settings.installed_apps_disabled;
    return allowed ? frame.extensions.installed_apps : nullptr;
}

}  // namespace

LibInstalledApps::LibInstalledApps(Frame& frame)
    : frame_(frame), extension_(find_extension(frame)) {
    if (extension_) {
        extension_->set_debug_mode(frame_.mivora_settings.debug);
    }
    log_("inititalised");
}

LibInstalledApps::Answer<bool> LibInstalledApps::is_app_installed(const std::string& package) {
    log_("is_app_installed: {}", package);
    if (!available()) {
        return {.reason = not_available};
    }
    const bool installed = extension_->is_app_installed(package);
    log_("{}: {}", package, installed);
    return {.value = installed};
}

LibInstalledApps::Answer<std::optional<std::vector<std::string>>>
LibInstalledApps::get_installed_apps() {
    log_("get_installed_apps");
    if (!available()) {
        return {.reason = not_available};
    }
    auto packages = extension_->get_installed_apps();
    log_.print_r(packages);
    return {.value = std::move(packages)};
}

void LibInstalledApps::open_app(const std::string& package) {
    log_("open_app: {}", package);
    if (available()) {
        extension_->open_app(package, store_url(package));
    }
}

void LibInstalledApps::inline_install(const std::string& package) {
    log_("inline_install: {}", package);
    if (available()) {
        extension_->inline_install(package);
    }
}

bool LibInstalledApps::available() const {
    if (!extension_) {
        log_("plugin_crosspromo not initialised or function not implemented");
    }
    return extension_ != nullptr;
}

std::optional<std::string> LibInstalledApps::store_url(const std::string& package) const {
    const Settings& settings = frame_.mivora_settings;
    if (settings.targetPlatform != "play") {
        return std::nullopt;
    }
    return fmt::format("https://{}/store/apps/details?id={}", settings.play_store_host, package);
}

}  // namespace fornelo
