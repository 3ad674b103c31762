#pragma once

#include <nlohmann/json_fwd.hpp>

namespace fornelo {

using Json = nlohmann::json;

}  // namespace fornelo
