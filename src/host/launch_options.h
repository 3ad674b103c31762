#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/ports/clock.h"
#include "engine/ports/device.h"
#include "engine/render/bitmap.h"
#include "engine/screen.h"
#include "frame/build.h"

namespace fornelo {

/// The command line of the game and of the programs that run it for developers.
struct LaunchOptions {
    Build build;
    DeviceInfo device;
    std::optional<PixelSize> screen;
    Insets insets;
    std::filesystem::path data;    ///< The documents directory.
    std::optional<Seconds> epoch;  ///< The driver's wall clock at launch.

    /// The certificate authority that the configuration adds, if any. Throws ConfigError.
    std::optional<std::filesystem::path> ca_file() const;
};

enum class Program { game, driver };

/// The smallest window, which is also the smallest `screen`.
inline constexpr PixelSize smallest_screen{180, 320};

/// Absent when only the help was asked for, which is then printed. Makes the data folder where
/// it is missing. Throws ConfigError, also for a data folder that can't be used.
std::optional<LaunchOptions> parse_launch_options(int argc, char** argv, Program program);

/// The body of `main`: parses the options, runs the program and turns a failure into one line on
/// standard error and an exit status.
int launch(int argc, char** argv, Program program,
           const std::function<void(const LaunchOptions&)>& run);

}  // namespace fornelo
