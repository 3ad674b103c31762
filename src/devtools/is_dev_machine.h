#pragma once

#include "frame/frame.h"

namespace fornelo {

/// Overwrites a few build settings with values that make testing faster. Start-up calls it in a
/// debug build in the simulator.
void is_dev_machine(Frame& frame, const Owner& app);

}  // namespace fornelo
