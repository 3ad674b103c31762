/*
 * Turns the server's JSON, or its stored copy, into games in display order, and tells whether two
 * such lists differ. `IconList::read` sorts the entries, passes them through `read_game` and
 * `read_image`, and keeps the raw entry of each game it accepts. `is_same_as` compares the raw
 * records and not the games, so it also sees changes in fields that no game holds.
 */
#include "crosspromo/icon/icon_list.h"

#include <algorithm>

#include "crosspromo/effects.h"
#include "crosspromo/stored_lists.h"
#include "frame/server_names.h"

namespace fornelo {
namespace {

constexpr Size default_icon_size{34, 34};
constexpr double default_display_seconds = 60;

// An icon takes touches, so no reply may spread it over the kitchen.
constexpr double max_icon_side = 100;
constexpr double max_creative_side = 4096;

// A value that is missing, not a number, zero or negative gives `otherwise`.
double positive_or(const Json& value, double otherwise) {
    const double number = json::to_number(value).value_or(0);
    return number > 0 ? number : otherwise;
}

std::optional<PromoImage> read_image(const Json& record, const Layout& layout, Size default_size,
                                     double max_side) {
    const std::string url = text_member(record, layout.suffix.empty() ? "image" : "image_hd");
    const auto file = image_file_name(url);
    if (!file) {
        return std::nullopt;
    }
    // For an icon, a missing width gives 34, 50 stays 50 and 250 becomes 100. Each side is capped
    // on its own.
    const auto side = [&](std::string_view key, double otherwise) {
        return std::min(positive_or(json::member(record, key), otherwise), max_side);
    };
    return PromoImage{
        url, *file, {side("width", default_size.width), side("height", default_size.height)}};
}

std::optional<PromotedGame> read_game(const Json& entry, const Layout& layout) {
    // Just the creative for this orientation is read, but the raw entry that goes into `record`
    // still holds both.
    const bool portrait = orientation_of(layout) == Orientation::portrait;
    const Json& creative_record =
        json::member(entry, portrait ? "image_portrait" : "image_landscape");
    const auto icon =
        read_image(json::member(entry, "icon"), layout, default_icon_size, max_icon_side);
    const auto creative =
        read_image(creative_record, layout, layout.visible.size(), max_creative_side);
    if (!icon || !creative) {
        return std::nullopt;
    }
    const double seconds =
        positive_or(json::member(entry, "display_time"), default_display_seconds);
    return PromotedGame{.app_sku = text_member(entry, "app_sku"),
                        .app_name = text_member(entry, "app_name"),
                        .app_url = text_member(entry, "app_url"),
                        .view_url = text_member(entry, "view_url"),
                        .display_time = seconds * 1000,
                        .icon = *icon,
                        .creative = *creative};
}

std::optional<double> position_of(const Json& entry) {
    return json::to_number(json::member(entry, "position"));
}

/// Whether `other` has each key of `table` with the same plain value. Tables are never the same.
bool has_values_of(const Json& table, const Json& other) {
    if (table.is_array()) {
        return table == other && std::ranges::none_of(table, &Json::is_structured);
    }
    // Extra keys in `other` go unnoticed: {a: 1} matches {a: 1, b: 2}, but not the other way
    // round.
    return other.is_structured() &&
           std::ranges::all_of(json::members(table), [&](const auto& field) {
               return !field.second.is_structured() &&
                      field.second == json::member(other, field.first);
           });
}

// Tables within an entry are compared one level deep, and a further table inside them makes the
// entries differ. Keys that only the new entry has go unnoticed.
bool is_same_entry(const Json& old_entry, const Json& new_entry) {
    return std::ranges::all_of(json::members(old_entry), [&](const auto& field) {
        const auto& [name, old_value] = field;
        const Json& new_value = json::member(new_entry, name);
        return old_value.is_structured() ? has_values_of(old_value, new_value)
                                         : old_value == new_value;
    });
}

}  // namespace

std::string PromoImage::drawn_file() const {
    // "cake-hd.png" becomes "cake.png", and other names stay as they are.
    constexpr std::string_view hd_ending = "-hd.png";
    return file.ends_with(hd_ending) ? file.substr(0, file.size() - hd_ending.size()) + ".png"
                                     : file;
}

IconList IconList::read(const Json& reply, const std::string& own_sku, const Layout& layout) {
    std::vector<Json> entries = indexed_entries(json::member(reply, "assets_data"));
    // An empty position sorts before any number, so 2, none, 1 becomes none, 1, 2, and the loop
    // then drops the first. Entries with equal positions keep their order.
    std::ranges::stable_sort(entries, {}, position_of);

    IconList list{.record = json::members(reply)};
    // The entries are replaced by the accepted ones in sorted order, so stored and fresh lists can
    // be compared pair by pair.
    Json& kept = list.record["assets_data"] = Json::array();
    for (const Json& entry : entries) {
        const auto game = read_game(entry, layout);
        if (game && position_of(entry) && game->app_sku != own_sku) {
            list.games.push_back(*game);
            kept.push_back(entry);
        }
    }
    return list;
}

bool IconList::is_same_as(const IconList& fresh) const {
    const Json& old_control = json::member(record, "control_data");
    const Json& new_control = json::member(fresh.record, "control_data");
    // The fresh control data is the table to be matched, so a key that is new in it counts as a
    // change, and so does a reply without such data. A different number of games is a change too.
    return new_control.is_structured() && has_values_of(new_control, old_control) &&
           std::ranges::equal(json::elements(json::member(record, "assets_data")),
                              json::elements(json::member(fresh.record, "assets_data")),
                              is_same_entry);
}

}  // namespace fornelo
