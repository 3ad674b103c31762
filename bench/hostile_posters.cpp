// What posters that lie cost, beside honest ones: the peak of resident memory, the processor time
// of all threads from the start of the game until the carousel has been browsed, and how long the
// game then takes to quit, in the middle of its decoding.

#include <fstream>

#include <sys/resource.h>

#include "frame_meter.h"
#include "support/server/default_routes.h"
#include "support/server/hostile_pictures.h"
#include "support/server/huge_pictures.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

constexpr std::size_t games = 5;
constexpr int poster_side = 4096;
constexpr int frames_browsed = 300;
constexpr Millis patience = 20'000;

double peak_resident_megabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

/// From now on, the peak is of what comes.
void forget_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double processor_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void browse(benchmark::State& state, const std::string& poster) {
    constexpr Vec2 right_arrow{300, 240};
    constexpr int frames_a_turn = 30;
    StandInServer server;
    add_default_routes(server);
    server.route("/mivora_igxp.php", {.body = jpeg_poster_list(server, games, {poster}).dump()});
    const TemporaryDirectory data;
    Json config = server.config();
    config.update({{"disable_remote_config", true},
                   {"hide_gdpr_notice", true},
                   {"show_crosspromo_icon", true}});
    for (auto _ : state) {
        forget_peak();
        const double processor_at_start = processor_seconds();
        auto game = std::make_unique<TestApp>(TestOptions{.config = config, .data = data.path()});
        game->start();
        auto& icon = game->app.lib_crosspromo_icon();
        icon.new_crosspromo_button(game->engine.stage, 1);
        const bool listed =
            game->wait_until([&] { return icon.games().size() == games; }, patience);
        if (listed) {
            icon.new_crosspromo(game->engine.stage, icon.games().front().app_sku);
            for (int frame = 0; frame < frames_browsed; ++frame) {
                if (frame % frames_a_turn == frames_a_turn - 1) {
                    game->down(right_arrow);
                    game->up(right_arrow);
                }
                game->draw_frame();
            }
            icon.new_crosspromo(game->engine.stage, icon.games().back().app_sku);
            game->draw_frame();
        }
        state.counters["shown"] = listed;
        state.counters["cpu_s"] = processor_seconds() - processor_at_start;
        state.counters["quit_ms"] = time_of([&] { game.reset(); });
        state.counters["peak_MB"] = peak_resident_megabytes();
    }
}

const bool posters_registered = [] {
    add_benchmark("memory/posters_honest", 1,
                  [](auto& state) { browse(state, progressive_jpeg(poster_side, poster_side)); });
    add_benchmark("memory/posters_hidden_frame", 1,
                  [](auto& state) { browse(state, hidden_frame_jpeg(20000, 20000)); });
    // Honest progressions, each of whose decodes holds its coefficients at full size.
    add_benchmark("memory/posters_many_scans", 1, [](auto& state) {
        constexpr int scans = 99;
        browse(state, many_scans_jpeg(poster_side, scans));
    });
    add_benchmark("memory/posters_scan_bomb", 1, [](auto& state) {
        constexpr int scans = 20000;
        browse(state, scan_bomb_jpeg(poster_side, scans));
    });
    return true;
}();

}  // namespace
}  // namespace fornelo
