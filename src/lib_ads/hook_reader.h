#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json_fwd.h"
#include "lib_ads/hook.h"

namespace fornelo {

/// A field of a record's hook as text, unless it is absent or false.
std::optional<std::string> text_field(const Json& fields, std::string_view key);

/// Turns a provider key that the server keeps for older apps into today's. Gives the old key, or
/// nothing when the hook stays as it is.
std::optional<std::string> rename_provider(Json& fields);

/// A record's hook, with the options of its `par` wherever it lacks a field of its own.
Hook read_hook(Json fields);

}  // namespace fornelo
