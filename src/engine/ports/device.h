#pragma once

#include <string>
#include <string_view>

namespace fornelo {

enum class Platform { simulator, android, ios, win_phone };

/// What the system tells of the device and of the installed app.
struct DeviceInfo {
    Platform platform = Platform::simulator;
    int api_level = 0;          ///< Android only.
    std::string platform_name;  ///< "Android", "iPhone OS", "Linux", ...
    std::string platform_version;
    std::string model;
    std::string architecture;
    std::string vendor_id;  ///< iOS only.
    std::string bundle_id;
    std::string app_version_string;
    std::string build;

    bool is_simulator() const { return platform == Platform::simulator; }
    bool is_android() const { return platform == Platform::android; }

    /// The name of the key that goes back; empty where there is none.
    std::string_view back_key() const {
        if (platform == Platform::ios) {
            return "";
        }
        return is_simulator() ? "q" : "back";
    }
};

/// The small services of the system around the app.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;

    /// Writes one line to the log.
    virtual void print(std::string_view line) = 0;

    /// Hands an address to the system's browser or store.
    virtual void open_url(const std::string& url) = 0;

    /// Asks the system to end the app after this frame.
    virtual void request_exit() = 0;

    virtual void hide_status_bar() = 0;
    virtual void set_system_ui_visibility(std::string_view mode) = 0;
};

}  // namespace fornelo
