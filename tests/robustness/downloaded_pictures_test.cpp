#include <filesystem>

#include <gmock/gmock.h>

#include "crosspromo/promotion_test.h"
#include "lib_ads/house_ads/house_ads_fixture.h"
#include "support/server/huge_pictures.h"

namespace fornelo {
namespace {

namespace fs = std::filesystem;

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr std::uintmax_t budget = 32 << 20;
constexpr const char* list_path = "/cooking_games/list.php";

/// The pictures that a server sends, about a megabyte each, which the data folder must hold within
/// its budget for them.
class DownloadedPictures : public PromotionTest {
protected:
    void serve_games(std::size_t count, const std::string& name) {
        server.route(list_path, {.body = games_list_of(server, name, count, picture).dump()});
    }

    /// Opens the more-games list, and waits until its pictures have come or failed.
    void open_games() {
        game->tap("cross_v3/more_mivora_games.png");
        game->wait(12'000);
    }

    /// The house ad of so many pictures, loaded in a run of the provider alone.
    AdReport load_house_ad(const std::string& name, std::size_t pictures) {
        serve_house_ad_of(server, name, picture, pictures, pictures);
        HouseAdsRig ads({.config = server.config(), .data = documents.path()});
        const AdReport report = ads.load();
        ads.engine.files.flush();
        return report;
    }

    /// What the game has saved, on the disk: its saves are written on a thread of their own.
    void flush() {
        if (game) {
            game->engine.files.flush();
        }
    }

    std::uintmax_t stored_bytes() {
        flush();
        std::uintmax_t bytes = 0;
        for (const auto& entry : fs::recursive_directory_iterator(documents.path())) {
            bytes += entry.is_regular_file() ? entry.file_size() : 0;
        }
        return bytes;
    }

    /// The stored pictures in this folder of the documents whose names begin so.
    std::vector<std::string> stored(const std::string& folder, const std::string& start) {
        flush();
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(documents.path() / folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(start) && name.ends_with(".png")) {
                names.push_back(name);
            }
        }
        return names;
    }

    const std::string picture = noise_png(512, 512);
};

TEST_F(DownloadedPictures, TheirFixtureIsAboutAMegabyteThatHardlyCompresses) {
    EXPECT_GT(picture.size(), 700'000u);
    EXPECT_LT(picture.size(), 1'200'000u);
}

TEST_F(DownloadedPictures, StayWithinTheirBudgetAndTheLastListedAreKept) {
    serve_games(100, "many");
    launch();
    open_games();
    EXPECT_LE(stored_bytes(), budget);
    EXPECT_THAT(stored(".", "many"), Not(IsEmpty()));
    // The list did not fit: it is shown as when a download fails, and its pictures wait for the
    // next opening.
    EXPECT_FALSE(game->shows("many0_tile.png"));

    server.route("/mivora_igxp.php",
                 {.body = poster_list_of(server, "posters", 40, picture).dump()});
    game->app.lib_crosspromo_icon().new_crosspromo_button(game->engine.stage, 1);
    game->wait(15'000);
    EXPECT_LE(stored_bytes(), budget);
    EXPECT_THAT(stored(".", "poster"), Not(IsEmpty()));
    game.reset();

    EXPECT_FALSE(load_house_ad("big", 64).success);
    EXPECT_LE(stored_bytes(), budget);
    // The creative was listed last: its pictures made room for themselves.
    EXPECT_THAT(stored(".", "many"), IsEmpty());
    EXPECT_THAT(stored(".", "poster"), IsEmpty());
    EXPECT_THAT(stored("xpcache", "big"), Not(IsEmpty()));

    // Each start removes the pictures that no stored list names, but keeps the ledger's word.
    launch();
    EXPECT_LE(stored_bytes(), budget);
}

TEST_F(DownloadedPictures, APictureThatWentIsFetchedAgainWhenItsListShows) {
    serve_games(20, "few");
    launch();
    open_games();
    EXPECT_THAT(game->all("cross_v3/download_button.png"), SizeIs(20));
    game.reset();

    ASSERT_TRUE(load_house_ad("ad", 20).success);
    EXPECT_LE(stored_bytes(), budget);
    EXPECT_THAT(stored("xpcache", "ad"), SizeIs(20));
    const std::size_t kept = stored(".", "few").size();
    EXPECT_LT(kept, 20u);

    launch();
    open_games();
    EXPECT_THAT(game->all("cross_v3/download_button.png"), SizeIs(20));
    EXPECT_THAT(requests("/few/"), SizeIs(20 - kept));
    EXPECT_THAT(stored(".", "few"), SizeIs(20));
    EXPECT_LE(stored_bytes(), budget);
    game.reset();

    // The house ad's pictures that made room come again, in their turn.
    EXPECT_TRUE(load_house_ad("ad", 20).success);
    EXPECT_THAT(stored("xpcache", "ad"), SizeIs(20));
    EXPECT_LE(stored_bytes(), budget);
}

}  // namespace
}  // namespace fornelo
