#pragma once

#include <optional>
#include <utility>

#include "engine/engine.h"
#include "engine/painter.h"
#include "host/sdl_renderer.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace fornelo {

/// Turns what happens to the window into the engine's touches, keys and lifecycle events. The
/// mouse is the finger; SDL reports the first finger on a touch screen as the mouse.
class WindowInput {
public:
    WindowInput(Engine& engine, const SdlRenderer& renderer, const Painter& painter)
        : engine_(engine), renderer_(renderer), painter_(painter) {}

    /// Delivers all that has happened. While the app is suspended it sleeps until something does.
    void pump();

    bool closed() const { return closed_; }

    /// Whether the window has lost its picture since the last call.
    bool take_damage() { return std::exchange(damaged_, false); }

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_KeyboardEvent& key);
    void handle(const SDL_WindowEvent& change);
    void flush_move();
    Vec2 to_content(int x, int y) const;

    Engine& engine_;
    const SdlRenderer& renderer_;
    const Painter& painter_;

    // A mouse reports many moves a frame and a touch screen one; the game is tuned for the screen.
    std::optional<Vec2> last_move_;
    bool closed_ = false;
    bool damaged_ = true;
};

}  // namespace fornelo
