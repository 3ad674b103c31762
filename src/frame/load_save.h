#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json_fwd.h"
#include "engine/runtime.h"

namespace fornelo {

/// The fields between the separators. An empty first or last field is left out.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");

/// The older file format: records "key<=>value~" and, one level down, "outer:key<=>value~".
/// Nothing is escaped, so keys and values must not hold "~", ":" or "<=>".
namespace load_save {

/// Replaces the file in the documents directory. On false the old file is untouched.
bool Save(Runtime& runtime, const Json& table, std::string_view name = "data.txt");

/// An object, or null when there is no file or it is larger than any that we write. Values that
/// read as numbers or booleans become such; damaged records are skipped.
Json Load(Runtime& runtime, std::string_view name, Directory directory = Directory::documents);

}  // namespace load_save
}  // namespace fornelo
