#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json_fwd.h"

namespace fornelo {

/// Where the house ads keep their templates and images, in the documents directory.
inline constexpr std::string_view house_ad_cache = "xpcache/";

inline std::string in_house_ad_cache(std::string_view name) {
    return std::string(house_ad_cache).append(name);
}

/// What the rating badge tells of an app. A part that is absent is not drawn.
struct Rating {
    std::optional<double> stars;
    std::optional<double> users;
};

/// One ad as the server describes it. Its names and addresses are as they came, and unchecked.
struct Creative {
    std::string template_name;
    std::optional<double> tpl_version;

    /// Image addresses without their scheme, by the keys that the template uses.
    std::optional<std::map<std::string, std::string>> assets;

    std::string url;                 ///< Opened by a click.
    std::string url_view;            ///< Requested when the ad is displayed.
    std::optional<std::string> sku;  ///< The store package id of the promoted app.
    Rating rating;
};

Creative read_creative(const Json& record);

/// The members of an object, or the elements of a list under the keys "1", "2", ...: the server
/// writes a table either way. Nothing for any other value.
std::optional<Json> keyed_entries(const Json& table);

}  // namespace fornelo
