#pragma once

#include <string>

#include "support/driver/rig.h"

namespace fornelo {

/// Carries out one line of the driver's input, and gives its answer.
Json run_command(Rig& rig, const std::string& line);

}  // namespace fornelo
