#pragma once

#include <optional>
#include <string_view>

#include "engine/ports/device.h"

namespace fornelo {

/// What the app is told that it runs on.
DeviceInfo simulator_device();
DeviceInfo android_device(int api_level = 30);
DeviceInfo ios_device();

/// "simulator", "android:API" or "ios".
std::optional<DeviceInfo> device_named(std::string_view name);

}  // namespace fornelo
