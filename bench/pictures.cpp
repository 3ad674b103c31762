// What a frame costs, and what the pictures hold, when a server sends the largest pictures that
// it may: the frames from the show of a house ad or the opening of the carousel on.

#include "engine/display/image.h"
#include "frame_meter.h"
#include "lib_ads/house_ads/house_ads_fixture.h"
#include "support/server/default_routes.h"
#include "support/server/heavy_layouts.h"
#include "support/server/hostile_pngs.h"
#include "support/server/huge_pictures.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

constexpr int picture_frames = 120;
constexpr double megabyte = 1 << 20;

void report_pictures(benchmark::State& state, const FrameMeter& meter, std::size_t most_bytes) {
    meter.report(state);
    state.counters["held_MB"] = double(most_bytes) / megabyte;
}

// Filled by position: {4096, 4096, 16, 16, false} is 16 pictures on 16 items, not blurred, and
// {4096, 4096, 1, 250, true} is one picture for 250 blurred items.
struct HouseAd {
    int width;
    int height;
    std::size_t pictures;
    std::size_t items;
    bool blurred;
};

std::function<void(StandInServer&)> huge_house_ad(const HouseAd& ad) {
    // The ad is copied, since the function may be called after the reference it came from has
    // gone.
    return [ad](StandInServer& server) {
        serve_huge_house_ad(server, "bench", ad.width, ad.height, ad.pictures, ad.items,
                            ad.blurred);
    };
}

/// Shows the house ad that `serve` makes the server send.
void show_house_ad(benchmark::State& state, const std::function<void(StandInServer&)>& serve) {
    StandInServer server;
    add_default_routes(server);
    serve(server);
    // Locals are destroyed in reverse order, so the folder outlasts the rig that keeps its data
    // there.
    const TemporaryDirectory data;
    Json config = server.config();
    config["parental_gate"] = false;
    HouseAdsRig ads({.config = config, .data = data.path()});
    ads.load();
    // In the game the small pictures' atlas has been made long before any ad shows.
    auto& small_picture = ads.engine.stage.add<Image>("cross_icon/xp_spot_full.png", Size{8, 8});
    ads.draw_frame();
    // The picture is taken away and one more frame drawn before the meter exists, so neither its
    // loading nor its removal is measured.
    small_picture.remove();
    ads.draw_frame();
    FrameMeter meter(ads);
    std::size_t most_bytes = 0;
    bool shown = false;
    for (auto _ : state) {
        state.SetIterationTime(meter.draw([&] {
            // exchange returns the old value, so the ad is shown in the first iteration only. The
            // call is made inside draw, so its time counts towards that frame as input.
            if (!std::exchange(shown, true)) {
                ads.provider->show_interstitial({});
            }
        }));
        // Textures can come and go between frames, so the highest figure is kept, not the last.
        most_bytes = std::max(most_bytes, ads.stats().texture_bytes);
    }
    report_pictures(state, meter, most_bytes);
}

/// Opens the carousel at the first of its games and turns it once a second.
void browse_carousel(benchmark::State& state, std::size_t games) {
    constexpr int frames_a_turn = 60;
    constexpr Vec2 right_arrow{300, 240};
    StandInServer server;
    add_default_routes(server);
    server.route("/mivora_igxp.php", {.body = huge_poster_list(server, games).dump()});
    const TemporaryDirectory data;
    Json config = server.config();
    config.update({{"disable_remote_config", true},
                   {"hide_gdpr_notice", true},
                   {"show_crosspromo_icon", true}});
    TestApp game({.config = config, .data = data.path()});
    game.start();
    auto& icon = game.app.lib_crosspromo_icon();
    icon.new_crosspromo_button(game.engine.stage, 1);
    // The list has to be in before the measuring starts: the first measured frame takes front() of
    // it, which must not be empty.
    game.wait_until([&] { return icon.games().size() == games; });
    game.draw_frame();
    FrameMeter meter(game);
    std::size_t most_bytes = 0;
    int frame = 0;
    for (auto _ : state) {
        // draw returns seconds, which is what SetIterationTime takes, so nothing is converted
        // here.
        state.SetIterationTime(meter.draw([&] {
            if (frame == 0) {
                icon.new_crosspromo(game.engine.stage, icon.games().front().app_sku);
            } else if (frame % frames_a_turn == 0) {
                game.down(right_arrow);
                game.up(right_arrow);
            }
            ++frame;
        }));
        most_bytes = std::max(most_bytes, game.stats().texture_bytes);
    }
    report_pictures(state, meter, most_bytes);
}

const bool pictures_registered = [] {
    add_benchmark("pictures/house_ad_16_huge", picture_frames, [](auto& state) {
        show_house_ad(state, huge_house_ad({4096, 4096, 16, 16, false}));
    });
    // Pictures whose every header read walks through 20,000 empty chunks, about 240 KB.
    add_benchmark("pictures/house_ad_240_heavy_headers", picture_frames, [](auto& state) {
        // Both numbers are constexpr, so the inner function can use them without capturing them.
        // It builds the picture while the server is set up, outside the measured frames.
        constexpr int side = 256;
        constexpr int chunks = 20'000;
        show_house_ad(state, [](StandInServer& server) {
            serve_house_ad_of(server, "bench", with_empty_chunks(plain_png(side, side), chunks), 58,
                              240, true);
        });
    });
    add_benchmark("pictures/house_ad_250_blurs", picture_frames, [](auto& state) {
        show_house_ad(state, huge_house_ad({4096, 4096, 1, 250, true}));
    });
    const std::pair<const char*, HeavyLayout> heavy_layouts[] = {
        {"pictures/house_ad_blurred_rects", HeavyLayout::blurred_rects},
        {"pictures/house_ad_rating_badges", HeavyLayout::rating_badges},
        {"pictures/house_ad_faint_pictures", HeavyLayout::faint_pictures},
    };
    for (const auto& [name, layout] : heavy_layouts) {
        // The layout is copied into the function, which runs long after this table has gone.
        add_benchmark(name, picture_frames, [layout](auto& state) {
            show_house_ad(state,
                          [layout](StandInServer& server) { make_house_ad_heavy(server, layout); });
        });
    }
    // The 60 matches frames_a_turn in browse_carousel: one second for each of the 24 games. Change
    // one and the other has to follow.
    add_benchmark("pictures/carousel_24_huge", 24 * 60,
                  [](auto& state) { browse_carousel(state, 24); });
    return true;
}();

}  // namespace
}  // namespace fornelo
