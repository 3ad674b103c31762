#pragma once

#include "engine/io/json.h"

namespace fornelo {

/// Made-up ids for every test panel on one target.
Json lib_ads_settings_test(const std::string& target);

}  // namespace fornelo
