/*
 * Describes the devices that the game can pose as and finds one by its command-line name. Each
 * description gives what sets the device apart, and with_the_app fills in the app's own identity
 * and version, the same for all.
 */
#include "host/devices.h"

#include <charconv>

namespace fornelo {
namespace {

DeviceInfo with_the_app(DeviceInfo device) {
    device.bundle_id = "si.dorvel.apps.fornelo";
    device.app_version_string = "1.60";
    device.build = "unknown";
    return device;
}

}  // namespace

DeviceInfo simulator_device() {
    return with_the_app({.platform = Platform::simulator,
                         .platform_name = "Linux",
                         .platform_version = "1",
                         .model = "Desktop",
                         .architecture = "x86_64"});
}

DeviceInfo android_device(int api_level) {
    return with_the_app({.platform = Platform::android,
                         .api_level = api_level,
                         .platform_name = "Android",
                         .platform_version = std::to_string(api_level),
                         .model = "Stand-in phone",
                         .architecture = "ARM"});
}

DeviceInfo ios_device() {
    return with_the_app({.platform = Platform::ios,
                         .platform_name = "iPhone OS",
                         .platform_version = "17.0",
                         .model = "iPhone",
                         .architecture = "iPhone15,2",
                         .vendor_id = "5E1F0C7A-3B2D-4C8E-9A61-7D4F2B0E8C35"});
}

std::optional<DeviceInfo> device_named(std::string_view name) {
    constexpr std::string_view android = "android:";
    if (name == "simulator") {
        return simulator_device();
    }
    if (name == "ios") {
        return ios_device();
    }
    if (!name.starts_with(android)) {
        return std::nullopt;
    }
    int level = 0;
    const char* end = name.data() + name.size();
    // The number must reach the end of the name: "android:30x" stops at the x and is refused. With
    // no digits, as in "android:", or with a number too large for an int, the end is reached as
    // well, but level stays 0 and fails the test below.
    const bool whole = std::from_chars(name.data() + android.size(), end, level).ptr == end;
    return whole && level > 0 ? std::optional(android_device(level)) : std::nullopt;
}

}  // namespace fornelo
