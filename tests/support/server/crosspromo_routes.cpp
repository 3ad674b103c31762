/*
 * Builds two lists of the made-up games as JSON and adds the routes that serve them and their
 * pictures. The builders depend only on the host, the count and the table of games, so a list of
 * another length can be had without a server. The default routes list the whole table, and their
 * bodies are made as the routes are added, with the host the server gives at that moment.
 */
#include "support/server/crosspromo_routes.h"

#include <fmt/format.h>

#include "support/server/default_routes.h"
#include "support/server/made_up_games.h"

namespace fornelo {

// A count beyond the table makes `at` throw, since this list does not repeat games. Positions
// start at 1.
nlohmann::json icon_list_reply(const std::string& host, std::size_t count) {
    const std::string site = "https://" + host;
    auto entries = nlohmann::json::array();
    for (std::size_t index = 0; index < count; ++index) {
        const MadeUpGame& game = made_up_games.at(index);
        const auto image = [&](const std::string& kind, int width, int height) {
            return nlohmann::json{{"image", site + game.picture(kind)},
                                  {"image_hd", site + game.picture(kind, "-hd")},
                                  {"width", width},
                                  {"height", height}};
        };
        entries.push_back({{"app_sku", game.sku()},
                           {"position", index + 1},
                           {"app_name", game.name},
                           {"app_url", game.store_url()},
                           {"view_url", site + "/viewed/" + game.id},
                           {"display_time", 8},
                           {"icon", image("icon", 34, 34)},
                           {"image_portrait", image("portrait", 360, 704)},
                           {"image_landscape", image("landscape", 704, 360)}});
    }
    return {{"assets_data", entries}, {"control_data", {{"revision", 1}}}};
}

// The index wraps around the table and also goes into the id, which keeps repeats apart: with five
// games, index 7 gives the third game under an id that ends in -7.
nlohmann::json games_list_reply(const std::string& host, std::size_t count) {
    auto games = nlohmann::json::array();
    for (std::size_t index = 0; index < count; ++index) {
        const MadeUpGame& game = made_up_games[index % made_up_games.size()];
        games.push_back({{"app_id", fmt::format("{}-{}", game.id, index)},
                         {"app_name", game.name},
                         {"url_icon", fmt::format("{}/icons/{}_tile.png", host, game.id)},
                         {"url_icon_hd", fmt::format("{}/icons/{}_tile-hd.png", host, game.id)},
                         {"url_store", "store.example/" + game.sku()}});
    }
    // As the version follows the count, a list of another length has another version too.
    return {{"version", count}, {"games", games}};
}

void add_crosspromo_routes(StandInServer& server) {
    const std::size_t all = made_up_games.size();
    server.route("/mivora_igxp.php", {.body = icon_list_reply(server.host(), all).dump()});
    server.route("/viewed/*", {.body = "{}"});
    server.route("/cooking_games/list.php", {.body = games_list_reply(server.host(), all).dump()});
    server.route("/new_icons/*", serve_game_picture);
}

}  // namespace fornelo
