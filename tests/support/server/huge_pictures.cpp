/*
 * Makes PNG bytes from bitmaps, hands pictures to a StandInServer and builds the JSON that leads
 * the game to them. The wildcard routes and the addresses in the JSON share the caller's `name`,
 * and must agree for a picture to be found. The list functions only register the pictures and
 * return the list, which the caller has to serve. The house-ad functions register their JSON too.
 * Since the newest matching route answers, a second call with the same name replaces the pictures
 * of the first.
 */
#include "support/server/huge_pictures.h"

#include <fstream>
#include <random>
#include <vector>

#include "host/directories.h"
#include "host/picture_codec.h"
#include "support/server/crosspromo_routes.h"

namespace fornelo {

namespace {

// Goes by way of a file, as the codec saves to a path. The stream is declared after the folder and
// so closes before the folder goes, and the string is complete by then.
std::string png_of(const Bitmap& bitmap) {
    const TemporaryDirectory folder;
    const auto file = folder.path() / "plain.png";
    PictureCodec::save_png(bitmap, file);
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace

std::string plain_png(int width, int height) {
    Bitmap bitmap({width, height});
    std::ranges::fill(bitmap.pixels, Pixel{200, 60, 90, 255});
    return png_of(bitmap);
}

std::string noise_png(int width, int height) {
    Bitmap bitmap({width, height});
    // The seed is fixed, so that calls with the same size give the same picture.
    std::minstd_rand random(29);
    // Draws ints, because the standard does not allow this distribution to be made for a byte
    // type. The casts below lose nothing, as the range is 0 to 255.
    std::uniform_int_distribution<int> byte(0, 255);
    std::ranges::generate(bitmap.pixels, [&] {
        return Pixel{std::uint8_t(byte(random)), std::uint8_t(byte(random)),
                     std::uint8_t(byte(random)), 255};
    });
    return png_of(bitmap);
}

void serve_huge_house_ad(StandInServer& server, const std::string& name, int width, int height,
                         std::size_t pictures, std::size_t items, bool blurred) {
    serve_house_ad_of(server, name, plain_png(width, height), pictures, items, blurred);
}

void serve_house_ad_of(StandInServer& server, const std::string& name, const std::string& png,
                       std::size_t pictures, std::size_t items, bool blurred) {
    server.route("/" + name + "/*", {.body = png, .content_type = "image/png"});
    nlohmann::json assets = nlohmann::json::object();
    nlohmann::json layout = nlohmann::json::array();
    for (std::size_t item = 0; item < items; ++item) {
        // Items take the pictures in turn: 2 pictures and 5 items give the keys 0, 1, 0, 1, 0.
        // `pictures` must be at least 1 if there are items, and with fewer items than pictures
        // only the pictures in use are listed.
        const std::string key = std::to_string(item % pictures);
        // For the name "big" and key 1 this ends in "/big/big1.png", which the wildcard route
        // above answers. The address has no scheme, unlike those from `url`.
        assets[key] = fmt::format("{}/{}/{}{}.png", server.host(), name, name, key);
        layout.push_back({{"asset", key}});
        if (blurred) {
            layout.back()["blur"] = item + 1;
        }
    }
    const nlohmann::json creative{
        {"success", true},
        {"request_id", "r"},
        {"assets", {{"template", name}, {"tpl_version", 1}, {"assets", assets}}}};
    const nlohmann::json layout_template{
        {"success", true}, {"template", {{"version", 1}, {"layout", {{"items", layout}}}}}};
    // One path serves both halves of the ad: a request with `tpl` gets the template, any other the
    // creative. The JSON is captured by value, since the handler runs after this function has
    // returned.
    server.route("/mivora_xp.php", [=](const ServerRequest& request) {
        return ServerReply{.body = (request.param("tpl") ? layout_template : creative).dump()};
    });
}

nlohmann::json huge_poster_list(StandInServer& server, std::size_t games) {
    return poster_list_of(server, "huge_posters", games, plain_png(4096, 4096));
}

nlohmann::json poster_list_of(StandInServer& server, const std::string& name, std::size_t games,
                              const std::string& png) {
    server.route("/" + name + "/*", {.body = png, .content_type = "image/png"});
    nlohmann::json list = icon_list_reply(server.host(), 1);
    // A copy, not a reference: `emplace_back` may move the array's elements while the list grows.
    const nlohmann::json first = list["assets_data"][0];
    for (std::size_t index = 1; index < games; ++index) {
        nlohmann::json& entry = list["assets_data"].emplace_back(first);
        entry["app_sku"] = fmt::format("game{}", index);
        entry["position"] = index + 1;
        entry["image_portrait"]["image_hd"] =
            server.url(fmt::format("/{}/poster{}-hd.png", name, index));
    }
    return list;
}

nlohmann::json games_list_of(StandInServer& server, const std::string& name, std::size_t games,
                             const std::string& png) {
    server.route("/" + name + "/*", {.body = png, .content_type = "image/png"});
    nlohmann::json list = games_list_reply(server.host(), games);
    for (std::size_t index = 0; index < games; ++index) {
        nlohmann::json& game = list["games"][index];
        // The part that both sizes share. For the name "big" and index 2 it ends in
        // "/big/icons/big2_tile", still under the route's prefix, which also covers deeper
        // folders.
        const std::string address =
            fmt::format("{}/{}/icons/{}{}_tile", server.host(), name, name, index);
        game["url_icon"] = address + ".png";
        game["url_icon_hd"] = address + "-hd.png";
    }
    return list;
}

nlohmann::json jpeg_poster_list(StandInServer& server, std::size_t games,
                                const std::vector<std::string>& jpegs) {
    nlohmann::json list = icon_list_reply(server.host(), 1);
    const nlohmann::json first = list["assets_data"][0];
    // Emptied so that the loop makes game 0 as well, and so that no games give an empty list.
    list["assets_data"].clear();
    for (std::size_t index = 0; index < games; ++index) {
        nlohmann::json& entry = list["assets_data"].emplace_back(first);
        entry["app_sku"] = fmt::format("game{}", index);
        entry["position"] = index + 1;
        // Each game gets both sizes of its poster, with the same bytes: no suffix fills `image`,
        // and "-hd" fills `image_hd`.
        for (const std::string suffix : {"", "-hd"}) {
            const std::string path = fmt::format("/jpeg_posters/poster{}{}.jpg", index, suffix);
            // With two JPEGs, games 0, 2 and 4 get the first, and 1 and 3 the second. Each path
            // has a route of its own because the bytes differ from game to game. `jpegs` must not
            // be empty if there are games.
            server.route(path,
                         {.body = jpegs.at(index % jpegs.size()), .content_type = "image/jpeg"});
            entry["image_portrait"][suffix.empty() ? "image" : "image_hd"] = server.url(path);
        }
    }
    return list;
}

}  // namespace fornelo
