// What a frame costs on each screen, and on the way into it.

#include "frame_meter.h"
#include "places.h"

namespace fornelo {
namespace {

constexpr int screen_frames = 600;
constexpr int oven_frames = 800;
constexpr int entering_frames = 120;
constexpr Vec2 pizza_centre{160, 260};

using Step = std::function<void(TestApp&)>;
using Finger = std::function<void(TestApp&, int frame)>;

// A row without a finger leaves it empty, and its frames are drawn with no input.
struct Case {
    std::string name;
    int frames;
    Step reach;     ///< Not measured.
    Finger finger;  ///< Before each measured frame.
};

Step at_toppings(int count = places::usual_toppings) {
    return [=](TestApp& game) { places::toppings(game, count); };
}

Step then_tap(const Step& before, const std::string& button, Millis time_to_settle) {
    // Everything is copied, because the step runs after the arguments of then_tap have gone. With
    // a time of 0 no frame is drawn after the tap, so the oven cases measure from there on.
    return [=](TestApp& game) {
        before(game);
        game.tap(button);
        places::watch(game, time_to_settle);
    };
}

Finger tapping(const std::string& button) {
    return [=](TestApp& game, int frame) {
        // The button is looked up when its frame comes, since it may not be on the screen any
        // earlier. Other frames, negative ones too, do nothing.
        if (frame == 0) {
            const Vec2 point = game.find(button).centre();
            game.down(point);
            game.up(point);
        }
    };
}

/// Goes round and round on the pizza without lifting, `speed` degrees a frame.
Finger circling(double speed) {
    return [=](TestApp& game, int frame) {
        // At 3 degrees a frame the finger is round in 120 frames, at 20 in 18.
        const Vec2 point = Transform::of(pizza_centre, frame * speed)(Vec2{90, 0});
        frame == 0 ? game.down(point) : game.move(point);
    };
}

void biting(TestApp& game, int frame) {
    constexpr int frames_a_bite = 30;
    // Over 600 frames this gives 20 bites, at frames 0, 30 and so on to 570, numbered 0 to 19.
    if (frame % frames_a_bite == 0) {
        kitchen_player::drop(game, 1, frame / frames_a_bite);
    }
}

void leaving(TestApp& game, int frame) {
    if (frame == 0) {
        game.back();
    }
    // tapping acts on its frame 0, so the button is pressed ten frames after going back.
    tapping("button_ok.png")(game, frame - 10);
}

// These must stay above screens_registered: a file's variables are initialised from top to bottom,
// and cases() reads the names during that.
const std::string next_button = "button_next_11.png";
const std::string puzzle_button = "button_minigame_11.png";
const std::string slicer_button = "button_pizza-slicer_11.png";

std::vector<Case> cases() {
    const auto oven_with = [](int toppings) {
        return then_tap(at_toppings(toppings), next_button, 0);
    };
    // The entering cases stop one tap short in their reach and make it with the finger, so the
    // change of screen is measured.
    return {
        {"screen/menu", screen_frames, places::menu},
        {"screen/toppings", screen_frames, at_toppings(), circling(3)},
        {"screen/oven", oven_frames, oven_with(places::usual_toppings)},
        {"screen/table", screen_frames, places::table},
        {"screen/eating", screen_frames, places::eating, biting},
        {"screen/puzzle", screen_frames, then_tap(places::eating, puzzle_button, 500)},
        {"screen/slicer", screen_frames, then_tap(places::eating, slicer_button, 2000),
         circling(20)},

        {"baking/500", oven_frames, oven_with(500)},
        {"baking/1000", oven_frames, oven_with(1000)},
        {"baking/2000", oven_frames, oven_with(2000)},

        {"entering/kitchen", entering_frames, places::menu, tapping("menu/button_start.png")},
        {"entering/oven", entering_frames, at_toppings(), tapping(next_button)},
        {"entering/eating", entering_frames, places::table, tapping(next_button)},
        {"entering/puzzle", entering_frames, places::eating, tapping(puzzle_button)},
        {"entering/slicer", entering_frames, places::eating, tapping(slicer_button)},
        {"entering/menu", entering_frames, places::eating, leaving},
    };
}

void measure_screen(benchmark::State& state, const Case& one) {
    // Each case has a game of its own, so nothing carries over from the case before.
    TestApp game;
    one.reach(game);
    FrameMeter meter(game);
    int frame = 0;
    for (auto _ : state) {
        state.SetIterationTime(meter.draw([&] {
            if (one.finger) {
                one.finger(game, frame++);
            }
        }));
    }
    meter.report(state);
}

const bool screens_registered = [] {
    for (const Case& one : cases()) {
        // The case is copied, as the list from cases() is gone by the time the benchmark runs.
        add_benchmark(one.name, one.frames, [one](auto& state) { measure_screen(state, one); });
    }
    return true;
}();

}  // namespace
}  // namespace fornelo
