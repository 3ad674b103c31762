#pragma once

#include <memory>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/touches.h"
#include "engine/display/tweens.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/ports/typesetter.h"
#include "engine/render/textures.h"
#include "engine/runtime.h"
#include "engine/scenes.h"

namespace fornelo {

/// What a host gives the Engine for its display. It all outlives the engine.
struct DisplayPorts {
    // Made in the order in which they are declared, and ended in the reverse: what lies on the
    // stage uses the parts above it until its end, each group below lies in the one before it,
    // and the touches walk the root.
    Renderer& renderer;
    Typesetter& typesetter;
};

/// The Runtime with a display. A frame runs timers, replies, tweens, the scene change,
/// physics, the per-frame listeners and particles, and then frees what was removed.
class Engine : public Runtime {
public:
    Engine(const RuntimePorts& runtime_ports, const DisplayPorts& display_ports);

    Task every_frame(const Owner& owner, Callback callback);
    std::size_t frame_listener_count() const { return frame_listeners_.count(); }

    /// Frees all that is on the stage, without `on_destroy`, for an app that ends before its
    /// engine. No frame may follow.
    void discard_stage();

    // Made in the order in which they are declared, and ended in the reverse: what lies on the
    // stage uses the parts above it until its end, each group below lies in the one before it,
    // and the touches walk the root.
    Renderer& renderer;
    Typesetter& typesetter;
    Textures textures;
    Tweens tweens{timeline, errors};
    Physics physics{errors};
    Particles particles;

    /// The device has forgotten what was drawn into textures.
    Signal<> targets_lost;

    /// All that is drawn: the stage, and above it what the host shows of its own.
    Group root{Parent(*this, nullptr)};

    /// All that the game shows. The scenes lie at its bottom, in their own layer; what is added
    /// goes above them.
    Group& stage = root.add<Group>();
    Group& scenes_layer = stage.add<Group>();
    Scenes scenes{scenes_layer};
    Touches touches{root, errors};

private:
    friend class DisplayObject;

    void finish_frame() override;
    void before_suspend() override { touches.cancel(); }
    void free_after_frame(std::unique_ptr<DisplayObject> object);

    Signal<> frame_listeners_;
    std::vector<std::unique_ptr<DisplayObject>> removed_;
};

}  // namespace fornelo
