// A walk through the kitchen, from the start to eating, with the switches and the puzzle on the
// way: each of them saves. Once on a quiet disk, and once while another program writes heavily to
// the same disk.

#include "busy_disk.h"
#include "frame_meter.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

constexpr int most_frames_to_wait = 1200;
constexpr int frames_to_watch = 60;
constexpr int settling_frames = 36;
constexpr int steps_to_the_table = 5;
constexpr int bites = 4;
constexpr Vec2 bite_spot{160, 260};

class Walk {
public:
    explicit Walk(TestApp& game) : game_(game), meter_(game) {}

    void run() {
        wait_for("menu/button_start.png");
        for (const char* toggle :
             {"menu/button_sound_11.png", "menu/button_sound_12.png",
              "menu/button_music_on_green.png", "menu/button_music_off_green.png"}) {
            tap(toggle);
            watch();
        }
        tap("menu/button_start.png");
        for (int step = 0; step < steps_to_the_table; ++step) {
            tap("button_next_11.png");
            // Until the next step has come and its buttons with it.
            do {
                watch(settling_frames);
            } while (!game_.shows("button_next_11.png") && !game_.shows("button_home_11.png"));
        }
        tap("button_minigame_11.png");
        watch();
        meter_.draw([this] { game_.back(); });
        for (int bite = 0; bite < bites; ++bite) {
            tap_at(bite_spot);
            watch();
        }
    }

    const FrameMeter& meter() const { return meter_; }

private:
    void wait_for(const std::string& name) {
        for (int frame = 0; frame < most_frames_to_wait && !game_.shows(name); ++frame) {
            meter_.draw();
        }
    }

    void tap(const std::string& name) {
        wait_for(name);

        tap_at(game_.find(name).centre());
    }

    void tap_at(Vec2 point) {
        meter_.draw([&] {
            game_.down(point);
            game_.up(point);
        });
    }

    void watch(int frames = frames_to_watch) {
        for (int frame = 0; frame < frames; ++frame) {
            meter_.draw();
        }
    }

    TestApp& game_;
    FrameMeter meter_;
};

void walk(benchmark::State& state, bool busy_disk) {
    std::optional<BusyDisk> writer;
    if (busy_disk) {
        writer.emplace();
    }
    for (auto _ : state) {
        std::optional<TestApp> game;
        const Millis start = time_of([&] { game.emplace(); });
        Walk walk(*game);
        walk.run();
        const Millis quit = time_of([&] { game.reset(); });
        state.SetIterationTime(1);
        walk.meter().report(state);
        state.counters["start_ms"] = start;
        state.counters["quit_ms"] = quit;
    }
}

const bool walks_registered = [] {
    add_benchmark("walk/quiet_disk", 1, [](auto& state) { walk(state, false); });
    add_benchmark("walk/busy_disk", 1, [](auto& state) { walk(state, true); });
    return true;
}();

}  // namespace
}  // namespace fornelo
