/*
 * Reads lists that come as arrays or as objects with numbered keys, and clears out pictures that
 * no list names any more.
 */
#include "crosspromo/stored_lists.h"

#include <algorithm>
#include <map>

#include "engine/core/text.h"
#include "frame/server_names.h"

namespace fornelo {

std::vector<Json> indexed_entries(const Json& list) {
    if (list.size() > max_listed_games) {
        return {};
    }
    // Sorting by number puts "2" before "10", which sorting by text would not. Keys of equal
    // value, such as "1" and "1.0", leave one entry, the last read.
    std::map<double, Json> by_index;
    for (const auto& [key, entry] : json::members(list)) {
        if (const auto index = text::to_number(key)) {
            by_index[*index] = entry;
        }
    }
    std::vector<Json> entries = json::elements(list);
    for (auto& [index, entry] : by_index) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string text_member(const Json& object, std::string_view key) {
    return json::as_string(json::member(object, key)).value_or("");
}

void remove_unlisted_pictures(Files& files, PictureShelf& shelf,
                              const std::vector<std::string>& listed) {
    for (const std::string& name : files.entries(".")) {
        // Files whose names are not plain picture names are left alone, listed or not.
        if (image_file_name(name) == name && std::ranges::find(listed, name) == listed.end()) {
            files.remove(name);
            shelf.forget(name);
        }
    }
}

}  // namespace fornelo
