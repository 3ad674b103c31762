/*
 * Joins the display parts to the runtime, wires alerts to the touches and closes each frame by
 * updating the moving parts in a fixed order.
 */
#include "engine/engine.h"

namespace fornelo {

Engine::Engine(const RuntimePorts& runtime_ports, const DisplayPorts& display_ports)
    : Runtime(runtime_ports),
      renderer(display_ports.renderer),
      typesetter(display_ports.typesetter),
      textures(*this, renderer) {
    // A system alert takes the finger from the game, as a phone's does.
    alerts.changed.listen(root, [this] {
        if (alerts.current()) {
            touches.cancel();
        }
    });
}

Task Engine::every_frame(const Owner& owner, Callback callback) {
    return frame_listeners_.listen(owner, [this, callback = std::move(callback)] {
        errors.guard("frame listener", callback);
    });
}

void Engine::discard_stage() {
    removed_.clear();
    stage.children_.clear();
}

void Engine::finish_frame() {
    // The scene change follows the tweens, so one asked for in a tween's callback can happen in
    // the same frame. Removed objects are freed last, since the steps before may still be running
    // inside their listeners.
    tweens.update();
    scenes.update();
    physics.update(timeline.frame_time());
    frame_listeners_.emit();
    particles.update(timeline.frame_time());
    removed_.clear();
}

void Engine::free_after_frame(std::unique_ptr<DisplayObject> object) {
    removed_.push_back(std::move(object));
}

}  // namespace fornelo
