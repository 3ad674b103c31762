/*
 * Each pump empties SDL's queue and passes the events on to the engine. Button, key and window
 * events go out as they are met, while mouse motion only overwrites a stored position. That
 * position is sent before the next button event that is delivered, or at the end of the pump, so
 * moves and presses keep their order.
 */
#include "host/window_input.h"

#include <SDL.h>

#include "engine/core/text.h"

namespace fornelo {

using Phase = TouchEvent::Phase;

void WindowInput::pump() {
    SDL_Event event;
    // The wait takes its event off the queue, so that event must be handled here; the loop below
    // would not see it.
    if (engine_.suspended() && SDL_WaitEvent(&event)) {
        handle(event);
    }
    while (SDL_PollEvent(&event)) {
        handle(event);
    }
    flush_move();
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_MOUSEMOTION:
            last_move_ = to_content(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && !engine_.suspended()) {
                // The stored move goes first, or the engine would learn of it after the press or
                // release that followed it.
                flush_move();
                const Phase phase = event.button.state == SDL_PRESSED ? Phase::began : Phase::ended;
                engine_.touches.send(phase, to_content(event.button.x, event.button.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handle(event.key);
            break;
        case SDL_WINDOWEVENT:
            handle(event.window);
            break;
        case SDL_RENDER_TARGETS_RESET:
            engine_.targets_lost.emit();
            break;
        default:
            break;
    }
}

void WindowInput::handle(const SDL_KeyboardEvent& key) {
    // A key held down thus gives one down event and one up event.
    if (key.repeat) {
        return;
    }
    const bool is_back = key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
    engine_.send(KeyEvent{key.state == SDL_PRESSED ? KeyEvent::Phase::down : KeyEvent::Phase::up,
                          is_back ? std::string(engine_.device.info().back_key())
                                  : text::lower(SDL_GetKeyName(key.keysym.sym))});
}

void WindowInput::handle(const SDL_WindowEvent& change) {
    damaged_ = true;
    if (change.event == SDL_WINDOWEVENT_MINIMIZED) {
        engine_.send(SystemEvent::Type::applicationSuspend);
    } else if (!(SDL_GetWindowFlags(renderer_.window()) & SDL_WINDOW_MINIMIZED)) {
        // Window events other than minimising lead here while the window is not minimised, so a
        // resume can arrive without a suspend before it.
        engine_.send(SystemEvent::Type::applicationResume);
    }
}

void WindowInput::flush_move() {
    // The exchange empties the slot, so one position is not sent twice.
    if (const auto position = std::exchange(last_move_, std::nullopt)) {
        engine_.touches.send(Phase::moved, *position);
    }
}

Vec2 WindowInput::to_content(int x, int y) const {
    int window_width = 1;
    SDL_GetWindowSize(renderer_.window(), &window_width, nullptr);
    const PixelSize output = renderer_.output_size();
    // Mouse positions are in window units, which are larger than pixels on a dense display. With a
    // window 800 wide and an output of 1600 the factor is 2, and a click at (100, 50) is pixel
    // (200, 100) before the painter's transform is undone.
    const double pixels_per_point = double(output.width) / window_width;
    return painter_.content_to_pixels(output).inverse(Vec2{double(x), double(y)} *
                                                      pixels_per_point);
}

}  // namespace fornelo
