// Resident memory over an afternoon of pizzas, each with both mini-games.

#include <fstream>

#include "frame_meter.h"
#include "places.h"
#include "support/counting_codec.h"

namespace fornelo {
namespace {

// The column names after_5_MB and after_50_MB repeat these two numbers, so change them together.
constexpr int pizzas = 50;
constexpr int pizzas_to_warm_up = 5;

/// A line of /proc/self/status, such as "VmRSS:".
double megabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == key) {
            // The number after the key is in kilobytes: 51200 gives 50. A key that is not there
            // gives 0.
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

void play_one_pizza(TestApp& game) {
    places::eating(game);
    kitchen_player::drop(game, 10);
    for (const char* button : {"button_minigame_11.png", "button_pizza-slicer_11.png"}) {
        game.tap(button);
        game.wait(3000);
        game.draw_frame();
        game.tap("menu_close_11.png");
        if (game.shows("button_ok.png")) {
            game.tap("button_ok.png");
        }
        game.wait(1000);
    }
    kitchen_player::leave(game);
    game.draw_frame();
    // One game lasts for all the pizzas, so entries left here would pile up and count as its
    // memory.
    game.journal.entries.clear();
}

void measure_memory(benchmark::State& state) {
    // Declared before the game, which is given its address, so that it is destroyed after it.
    const CountingCodec codec;
    TestApp game({.codec = &codec});
    std::vector<double> resident;
    for (auto _ : state) {
        state.SetIterationTime(time_of([&] { play_one_pizza(game); }) / 1000);
        resident.push_back(megabytes("VmRSS:"));
    }
    state.counters["after_5_MB"] = resident.at(pizzas_to_warm_up - 1);
    state.counters["after_50_MB"] = resident.back();
    // This peak is the whole process's, so a benchmark that ran earlier can have set it.
    state.counters["peak_MB"] = megabytes("VmHWM:");
    state.counters["png_decodes"] = codec.png_decodes.load();
    state.counters["jpeg_decodes"] = codec.jpeg_decodes.load();
    state.counters["header_reads"] = codec.header_reads.load();
}

const bool memory_registered = (add_benchmark("memory/pizzas", pizzas, measure_memory), true);

}  // namespace
}  // namespace fornelo
