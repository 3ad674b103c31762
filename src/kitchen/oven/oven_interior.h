#pragma once

#include "engine/display/image.h"
#include "kitchen/game/kitchen.h"

namespace fornelo {

/// The inside of the oven: its walls and fire under the pizza, its heat and smoke above.
class OvenInterior : public Group {
public:
    OvenInterior(Parent parent, const Kitchen& kitchen);

    /// Fades the heat and the smoke away, then removes it all. The walls and the fire stay whole
    /// meanwhile, under whatever fades in above them.
    void stop_oven_effects(Millis fade_time);

private:
    void on_destroy() override { air_.remove(); }

    void flicker_fire(std::size_t current);
    void flicker_heat_filters(Image& rising, Image& falling);
    Millis draw_flicker_time();

    std::vector<Image*> fire_frames_;
    Handle<Group> air_;
};

}  // namespace fornelo
