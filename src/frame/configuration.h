#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/json_fwd.h"

namespace fornelo {

/// A configuration that the app can't start with. The message is one line, and holds no value.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The JSON object in a file. Throws ConfigError.
Json read_config_file(const std::filesystem::path& file);

/// All of config/*.json among the resources as one object. Throws ConfigError.
Json load_configuration(const Files& files);

/// Replaces each key that `values` names as a whole; null removes it.
void merge_configuration(Json& configuration, const Json& values);

/// The keys of `values` that name neither a setting nor a member of `configuration`: most likely
/// misspelt, since nothing reads them.
std::vector<std::string> unknown_keys(const Json& values, const Json& configuration);

}  // namespace fornelo
