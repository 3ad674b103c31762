/*
 * Reads the record of a house ad into a `Creative`. Parts that are missing become empty text or
 * absent values instead of failing the whole, so the user of a creative has to test what it needs.
 * keyed_entries() gives lists and objects one shape, on which the reading of assets builds.
 */
#include "lib_ads/house_ads/creative.h"

#include "engine/io/json.h"

namespace fornelo {

namespace {

// The number counts only if its flag is set: a `rating_value` of 4.5 without `rating_show` gives
// nothing.
std::optional<double> shown_number(const Json& record, std::string_view flag,
                                   std::string_view value) {
    return json::is_set(json::member(record, flag)) ? json::to_number(json::member(record, value))
                                                    : std::nullopt;
}

std::optional<std::map<std::string, std::string>> read_assets(const Json& table) {
    // Each is a download of its own, one after another.
    constexpr std::size_t max_assets = 64;
    const auto entries = keyed_entries(table);
    // A table that is too long is refused whole, not cut short. An empty table gives an empty map,
    // which differs from no result.
    if (!entries || entries->size() > max_assets) {
        return std::nullopt;
    }
    std::map<std::string, std::string> assets;
    for (const auto& [key, address] : json::members(*entries)) {
        assets[key] = json::to_text(address);
    }
    return assets;
}

}  // namespace

Creative read_creative(const Json& record) {
    const auto text = [&](std::string_view key) {
        return json::as_string(json::member(record, key)).value_or("");
    };
    return {
        .template_name = text("template"),
        .tpl_version = json::to_number(json::member(record, "tpl_version")),
        .assets = read_assets(json::member(record, "assets")),
        .url = text("url"),
        .url_view = text("url_view"),
        .sku = json::to_optional_text(json::member(record, "sku")),
        .rating = {.stars = shown_number(record, "rating_show", "rating_value"),
                   .users = shown_number(record, "users_show", "users_value")},
    };
}

std::optional<Json> keyed_entries(const Json& table) {
    if (!table.is_array()) {
        return table.is_object() ? std::optional(table) : std::nullopt;
    }
    Json entries = Json::object();
    for (const Json& element : table) {
        // The size is taken before the insertion, so keys start at "1". They are text: in the map
        // of assets "10" sorts before "2".
        const std::string key = std::to_string(entries.size() + 1);
        entries[key] = element;
    }
    return entries;
}

}  // namespace fornelo
