/*
 * Answers requests under "/pictures/" with files from the "server-art" folder, which lies beside
 * the resource directory and is read anew for each request.
 */
#include "support/server/made_up_games.h"

#include <fstream>
#include <sstream>

#include "host/directories.h"
#include "support/server/default_routes.h"

namespace fornelo {

ServerReply serve_game_picture(const ServerRequest& request) {
    const auto folder = resource_directory().parent_path() / "server-art";
    // Folders in the request are dropped: "/pictures/fish_tile.png" looks for "fish_tile.png"
    // directly in `folder`.
    const auto path = folder / std::filesystem::path(request.path()).filename();
    if (!std::filesystem::is_regular_file(path)) {
        return {.status = 404};
    }
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return {.body = bytes.str(), .content_type = "image/png"};
}

void add_game_picture_routes(StandInServer& server) {
    server.route("/pictures/*", serve_game_picture);
}

}  // namespace fornelo
