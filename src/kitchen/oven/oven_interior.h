#pragma once

#include "engine/display/image.h"
#include "engine/particles/emitter.h"
#include "kitchen/game/kitchen.h"

namespace fornelo {

/// The inside of the oven: its walls and fire under the pizza, its heat and smoke above.
class OvenInterior : public Group {
public:
    OvenInterior(Parent parent, const Kitchen& kitchen);

    /// The pictures that it shows on this device.
    static std::vector<std::string> pictures(const Layout& layout);

    /// Puts the fire and the heat out at once, before the serving table comes in over them. The
    /// walls stay until the oven is removed.
    void stop_oven_effects();

    /// Takes the smoke away with all its particles.
    void clear_oven_smoke() { smoke_.remove(); }

private:
    void on_destroy() override;

    void flicker_fire(std::size_t current);
    void flicker_heat_filters(Image& rising, Image& falling);
    Millis draw_flicker_time();

    std::vector<Image*> fire_frames_;
    std::vector<Image*> heat_filters_;
    Handle<Group> heat_;
    Handle<Emitter> smoke_;
};

}  // namespace fornelo
