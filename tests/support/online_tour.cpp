/*
 * Visits the places where online content shows, in a fixed order, and returns the names of those
 * whose landmark was there. Looking and tapping both pass over what is missing, so an odd or
 * absent reply costs a sight and doesn't end the tour.
 */
#include "support/online_tour.h"

#include "kitchen/scene_names.h"

namespace fornelo {
namespace {

constexpr Millis settling_time = 1000;
constexpr Millis download_time = 8000;

// Compares only the end of the name, so the folders before it don't matter. The first match wins.
std::optional<Seen> ending_in(const TestApp& game, std::string_view end) {
    for (const Seen& seen : game.objects()) {
        if (seen.name.ends_with(end)) {
            return seen;
        }
    }
    return std::nullopt;
}

}  // namespace

std::set<std::string> take_online_tour(TestApp& game) {
    std::set<std::string> sights;
    const auto look_for = [&](const char* sight, std::string_view landmark) {
        // Draws whether or not the landmark is there, so that whatever the replies brought goes
        // through the painter too.
        game.painter.build(game.renderer.size());
        if (ending_in(game, landmark)) {
            sights.insert(sight);
        }
    };
    const auto tap_if_there = [&](std::string_view name) {
        if (const auto seen = ending_in(game, name)) {
            game.tap(seen->centre());
            game.wait(settling_time);
        }
    };

    game.start();
    game.wait(download_time);
    look_for("notice", "gdpr_notice/cancel.png");
    tap_if_there("gdpr_notice/cancel.png");
    tap_if_there("more_mivora_games.png");
    game.wait(settling_time);
    look_for("more games", "cross_v3/download_button.png");
    tap_if_there("cross_v3/close_button.png");

    // Not by its button, over which a strange notice may lie.
    game.engine.scenes.go_to(game_scene, 0);
    game.wait(download_time);
    tap_if_there("_icon.png");
    look_for("carousel", "xp_cancel.png");
    tap_if_there("xp_cancel.png");

    // Two rounds, since one may bring a network ad and the other a house ad. A sight seen twice is
    // kept once.
    for (int ad = 0; ad < 2; ++ad) {
        constexpr Seconds time_between_ads = 200;
        game.skip(time_between_ads);
        game.app.advertising().lib_ads.show_interstitial("minigame_exit");
        game.wait(settling_time);
        look_for("network ad", "Stand-in ad");
        look_for("house ad", "ad_close.png");
        game.wait(download_time);
        // Closes whichever of the two is there, so that the next round doesn't begin under an open
        // ad.
        tap_if_there("ad_close.png");
        tap_if_there("xp_cancel.png");
    }
    return sights;
}

}  // namespace fornelo
