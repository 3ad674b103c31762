#pragma once

#include <string_view>

#include "engine/io/json_fwd.h"
#include "frame/settings.h"

namespace fornelo {

/// Replaces each setting that the object names; null makes it absent. Other members are left to
/// whoever reads the configuration. Throws ConfigError for a value of the wrong type.
void lay_over(Settings& settings, const Json& values);

/// Whether `name` is the key of a setting.
bool is_setting(std::string_view name);

}  // namespace fornelo
