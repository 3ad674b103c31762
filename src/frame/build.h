#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "engine/ports/device.h"
#include "engine/screen.h"
#include "frame/settings.h"

namespace fornelo {

/// The stores that a build can be made for. The ad library and the reminders also know "huawei".
inline constexpr std::array<std::string_view, 6> store_targets{"play",    "itunes",   "amazon",
                                                               "windows", "vortalen", "huawei"};

/// Which build of the game this run is.
struct Build {
    std::string target = "play";
    bool debug = false;

    /// An object that is laid over the finished settings and the configuration, or null.
    Json overlay;
};

/// The settings of a build on a device. The bundled configuration gives its keys, then those under
/// `settings_by_target`; the overlay comes last, and nothing is derived from it. Throws
/// ConfigError.
Settings make_settings(const Build& build, const DeviceInfo& device, const Screen& screen,
                       const Json& configuration);

}  // namespace fornelo
