#include "support/server/made_up_games.h"

#include <fstream>
#include <sstream>

#include "host/directories.h"
#include "host/sdl_image_codec.h"
#include "support/server/default_routes.h"

namespace fornelo {

ServerReply serve_game_picture(const ServerRequest& request) {
    const auto folder = resource_directory().parent_path() / "server-art";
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

std::string plain_png(int width, int height) {
    Bitmap bitmap({width, height});
    std::ranges::fill(bitmap.pixels, Pixel{200, 60, 90, 255});
    const TemporaryDirectory folder;
    const auto file = folder.path() / "plain.png";
    SdlImageCodec::save_png(bitmap, file);
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace fornelo
