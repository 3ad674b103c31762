// The engine's whole frame beside bare SDL_RenderGeometry, for the same sprites.

#include <SDL.h>

#include "engine/display/image.h"
#include "frame_meter.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

constexpr int sprite_count = 2000;
constexpr int sprite_frames = 200;

void scatter_sprites(TestEngine& rig) {
    constexpr Size ninety_pixels{40, 40};
    std::mt19937 chance;
    std::uniform_real_distribution<double> x(20, 300);
    std::uniform_real_distribution<double> y(20, 460);
    for (int count = 0; count < sprite_count; ++count) {
        rig.engine.stage.add<Image>("button_ok.png", ninety_pixels, Vec2{x(chance), y(chance)});
    }
}

/// Finished vertices go to SDL in one call: there is no less that a program could do.
void draw_bare(SdlRenderer& screen, const DrawList& list) {
    SDL_RenderClear(screen.sdl());
    SDL_RenderGeometry(screen.sdl(), screen.find(list.batches.at(0).texture),
                       reinterpret_cast<const SDL_Vertex*>(list.vertices.data()),
                       static_cast<int>(list.vertices.size()), nullptr, 0);
    screen.finish();
}

void measure_sprites(benchmark::State& state) {
    TestEngine rig;
    scatter_sprites(rig);
    rig.draw_frame();

    // In turns, so that whatever else the machine does falls on both alike.
    std::vector<double> ours;
    std::vector<double> bare;
    for (auto _ : state) {
        ours.push_back(rig.draw_frame().total_ms);
        bare.push_back(time_of([&] { draw_bare(rig.renderer.real(), rig.painter.list()); }));
        state.SetIterationTime(ours.back() / 1000);
    }
    state.counters["ours_ms"] = percentile(ours, 0.5);
    state.counters["bare_ms"] = percentile(bare, 0.5);
    state.counters["ratio"] = percentile(ours, 0.5) / percentile(bare, 0.5);
}

const bool sprites_registered =
    (add_benchmark("sprites/2000", sprite_frames, measure_sprites), true);

}  // namespace
}  // namespace fornelo
