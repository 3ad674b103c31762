// What the data folder holds after a tour of the promotions, when every picture that the servers
// send is about a megabyte: a more-games list of 100 games, the icon's list of 40 posters, and a
// house ad of 64 pictures. "padded" pictures are small ones with a private chunk that makes them
// that long; "honest" ones are noise, as large as their pixels.

#include <filesystem>

#include "frame_meter.h"
#include "lib_ads/house_ads/house_ads_fixture.h"
#include "support/server/default_routes.h"
#include "support/server/hostile_pngs.h"
#include "support/server/huge_pictures.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

constexpr std::size_t listed_games = 100;
constexpr std::size_t posters = 40;
constexpr std::size_t house_ad_pictures = 64;
constexpr Millis browsing = 15'000;
constexpr double bytes_a_megabyte = 1 << 20;

std::uintmax_t folder_bytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    return bytes;
}

void visit_promotions(const StandInServer& server, const std::filesystem::path& data) {
    Json config = server.config();
    config.update({{"disable_remote_config", true},
                   {"hide_gdpr_notice", true},
                   {"show_crosspromo_icon", true},
                   {"more_mivora_games", true}});
    TestApp game({.config = config, .data = data});
    game.start();
    game.tap("cross_v3/more_mivora_games.png");
    game.app.lib_crosspromo_icon().new_crosspromo_button(game.engine.stage, 1);
    game.wait(browsing);
    game.engine.files.flush();
}

void tour(benchmark::State& state, const std::string& picture) {
    StandInServer server;
    add_default_routes(server);
    server.route("/cooking_games/list.php",
                 {.body = games_list_of(server, "games", listed_games, picture).dump()});
    server.route("/mivora_igxp.php",
                 {.body = poster_list_of(server, "posters", posters, picture).dump()});
    serve_house_ad_of(server, "ad", picture, house_ad_pictures, house_ad_pictures);
    for (auto _ : state) {
        const TemporaryDirectory data;
        visit_promotions(server, data.path());
        {
            HouseAdsRig ads({.config = server.config(), .data = data.path()});
            ads.load();
            ads.engine.files.flush();
        }
        state.counters["data_MB"] = double(folder_bytes(data.path())) / bytes_a_megabyte;
    }
}

const bool disk_registered = [] {
    constexpr std::size_t picture_bytes = 1 << 20;
    add_benchmark("disk/tour_padded_pictures", 1,
                  [](auto& state) { tour(state, padded_png(plain_png(64, 64), picture_bytes)); });
    add_benchmark("disk/tour_honest_pictures", 1, [](auto& state) {
        constexpr int side = 512;
        tour(state, noise_png(side, side));
    });
    return true;
}();

}  // namespace
}  // namespace fornelo
