/*
 * Reads the bundled JSON files and merges them into one object, key by key at the top level. Files
 * are taken in the order of their paths, so where two name the same key, the later one wins. A
 * folder or file that can't be read, or a file without a JSON object, ends the load with a
 * ConfigError.
 */
#include "frame/configuration.h"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/io/json.h"
#include "frame/settings_keys.h"

namespace fornelo {
namespace {

// A directory is listed in no particular order; the set sorts the paths, so that the merge gives
// the same result on every device.
std::set<std::filesystem::path> bundled_files(const Files& files) {
    const auto folder = files.path("config", Directory::resources).value_or("");
    std::set<std::filesystem::path> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            found.insert(entry.path());
        }
    }
    // When the folder can't be opened, the loop above runs zero times, so the error is looked at
    // here.
    if (error) {
        throw ConfigError(fmt::format("can't read {}: {}", folder.string(), error.message()));
    }
    return found;
}

}  // namespace

Json read_config_file(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw ConfigError(fmt::format("can't read {}", file.string()));
    }
    std::ostringstream content;
    content << stream.rdbuf();
    auto values = json::parse(content.str());
    // Valid JSON isn't enough: a file that holds `[1]` parses, but has no keys to merge.
    if (!values || !values->is_object()) {
        throw ConfigError(fmt::format("{} does not hold a JSON object", file.string()));
    }
    return std::move(*values);
}

Json load_configuration(const Files& files) {
    Json configuration = Json::object();
    for (const auto& file : bundled_files(files)) {
        merge_configuration(configuration, read_config_file(file));
    }
    return configuration;
}

// Nested objects aren't merged: {"a": {"x": 1}} overlaid with {"a": {"y": 2}} leaves {"a": {"y":
// 2}}.
void merge_configuration(Json& configuration, const Json& values) {
    for (const auto& [key, value] : json::members(values)) {
        if (value.is_null()) {
            configuration.erase(key);
        } else {
            configuration[key] = value;
        }
    }
}

std::vector<std::string> unknown_keys(const Json& values, const Json& configuration) {
    std::vector<std::string> unknown;
    for (const auto& [key, value] : json::members(values)) {
        if (!is_setting(key) && !configuration.contains(key)) {
            unknown.push_back(key);
        }
    }
    return unknown;
}

}  // namespace fornelo
