#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json_fwd.h"

namespace fornelo {

/// A game of the more-games list. Its addresses have no scheme.
struct ListedGame {
    std::string app_id;
    std::string app_name;
    std::string url_icon;
    std::string url_icon_hd;
    std::string url_store;  ///< Empty when there is none.
    bool is_new = false;    ///< Not in the list before, and not shown yet.

    /// The address of the icon for a screen with this image suffix.
    const std::string& icon_address(std::string_view suffix) const {
        return suffix.empty() ? url_icon : url_icon_hd;
    }
};

struct GamesList {
    /// Reads an array, or an object keyed by index. Games whose icon has no safe name are left out.
    static GamesList read(const Json& games, std::string_view suffix);

    /// An object keyed by index from 1, since an array could not carry `from_web`.
    Json to_json() const;

    /// Marks as new exactly the games that a previous list from the server does not hold.
    void mark_new_since(const GamesList& previous);
    void clear_marks();
    bool has_new_games() const;

    std::vector<ListedGame> games;
    bool from_web = false;
};

}  // namespace fornelo
