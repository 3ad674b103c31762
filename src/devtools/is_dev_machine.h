#pragma once

#include "frame/frame.h"

namespace fornelo {

/// Overwrites a few of the frame's build settings, `settings`, with values that make testing
/// faster. Start-up calls it in a debug build in the simulator.
void is_dev_machine(const Frame& frame, Settings& settings, const Owner& app);

}  // namespace fornelo
