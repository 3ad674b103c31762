/*
 * Opens the window, steps the engine at a steady frame rate and draws what has changed. The
 * constructor wires the ports into the hosted engine and sends its errors to standard error. run()
 * then pumps input, updates the engine with the time since the previous pass, draws, and sleeps
 * until the next frame is due, until the window is closed or the app asks to exit.
 */
#include "host/desktop.h"

#include <chrono>
#include <iostream>
#include <thread>

#include <SDL_image.h>

#include "host/sdl_surface.h"

namespace fornelo {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr auto frame_period =
    std::chrono::nanoseconds(std::chrono::seconds(1)) / Screen::frames_per_second;

// After a stall the game goes on from where it was.
constexpr Millis longest_frame = 100;

}  // namespace

Desktop::Desktop(const LaunchOptions& options)
    : device_(options.device),
      http_(options.ca_file()),
      renderer_(SdlRenderer::Output::window, options.screen),
      hosted_(options, {clock_, device_, http_, audio_output_, renderer_},
              options.screen.value_or(renderer_.output_size())) {
    engine().errors.caught.listen(*this, [](const UnhandledError& error) {
        std::cerr << "fornelo: " << error.message << ' ' << error.place << '\n';
    });
    engine().errors.missing_asset.listen(
        *this, [](const std::string& name) { std::cerr << "fornelo: missing " << name << '\n'; });
}

void Desktop::run() {
    show_window();
    engine().send(SystemEvent::Type::applicationStart);
    // The time that the window took to open counts towards the app's start delay.
    auto last_frame = launched_;
    auto next_frame = SteadyClock::now();
    while (!input_.closed() && !device_.exit_requested()) {
        input_.pump();
        const auto now = SteadyClock::now();
        // The exchange also runs on a suspended pass, so the first update after a suspension
        // covers one pass and not the whole pause.
        const std::chrono::duration<Millis, std::milli> elapsed =
            now - std::exchange(last_frame, now);
        if (!engine().suspended()) {
            engine().update(std::min(elapsed.count(), longest_frame));
            draw();
        }
        // A late frame restarts the schedule at the present time, so a stall isn't followed by a
        // burst of frames without sleep.
        next_frame = std::max(next_frame + frame_period, now);
        std::this_thread::sleep_until(next_frame);
    }
    engine().send(SystemEvent::Type::applicationExit);
}

void Desktop::show_window() {
    if (const Surface icon{IMG_Load((resource_directory() / "icon.png").c_str())}) {
        SDL_SetWindowIcon(renderer_.window(), icon.get());
    }
    SDL_SetWindowMinimumSize(renderer_.window(), smallest_screen.width, smallest_screen.height);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    SDL_ShowWindow(renderer_.window());
}

void Desktop::draw() {
    // Built ahead of the test, whose || would skip a call on its right side whenever there is
    // damage.
    const bool changed = painter_.build(renderer_.output_size());
    if (input_.take_damage() || changed) {
        renderer_.draw(painter_.list(), TextureId::none);
        renderer_.present();
    }
}

}  // namespace fornelo
