/*
 * Turns the server's or a file's JSON into a list of games and back, and works out which games are
 * new. The store reads each answer and each stored file through `read`, compares the two lists,
 * and writes the result with `to_json`, so the marks survive a restart.
 */
#include "crosspromo/more_games/games_list.h"

#include <algorithm>

#include "crosspromo/stored_lists.h"
#include "frame/server_names.h"

namespace fornelo {

GamesList GamesList::read(const Json& games, std::string_view suffix) {
    GamesList list{.from_web = json::is_true(json::member(games, "from_web"))};
    for (const Json& entry : indexed_entries(games)) {
        ListedGame game{.app_id = json::to_text(json::member(entry, "app_id")),
                        .app_name = text_member(entry, "app_name"),
                        .url_icon = text_member(entry, "url_icon"),
                        .url_icon_hd = text_member(entry, "url_icon_hd"),
                        .url_store = text_member(entry, "url_store"),
                        .is_new = json::is_true(json::member(entry, "new"))};
        // Both names must pass: the view names a tile's picture after `url_icon`, while the store
        // saves under the address for the suffix.
        if (image_file_name(game.url_icon) && image_file_name(game.icon_address(suffix))) {
            list.games.push_back(std::move(game));
        }
    }
    return list;
}

Json GamesList::to_json() const {
    Json table = {{"from_web", from_web}};
    int index = 0;
    for (const ListedGame& game : games) {
        Json entry = {{"app_id", game.app_id},
                      {"app_name", game.app_name},
                      {"url_icon", game.url_icon},
                      {"url_icon_hd", game.url_icon_hd},
                      {"url_store", game.url_store}};
        if (game.is_new) {
            entry["new"] = true;
        }
        table[std::to_string(++index)] = std::move(entry);
    }
    return table;
}

void GamesList::mark_new_since(const GamesList& previous) {
    for (ListedGame& game : games) {
        // If the previous list did not come from the server, nothing is marked, so a first
        // download does not announce every game. With ids 1 and 2 before and 2 and 3 now, only 3
        // is new.
        game.is_new = previous.from_web &&
                      std::ranges::count(previous.games, game.app_id, &ListedGame::app_id) == 0;
    }
}

void GamesList::clear_marks() {
    for (ListedGame& game : games) {
        game.is_new = false;
    }
}

bool GamesList::has_new_games() const {
    return std::ranges::any_of(games, &ListedGame::is_new);
}

}  // namespace fornelo
