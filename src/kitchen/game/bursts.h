#pragma once

#include "engine/particles/emitter.h"
#include "kitchen/game/kitchen.h"

namespace fornelo {

/// The small particle effects that answer a touch.
class Bursts {
public:
    explicit Bursts(const Kitchen& kitchen);

    /// Stars, with their sound.
    void magic(Vec2 position);
    void crumbs(Vec2 position) { crumbs_.start_at(position); }
    void flame(Vec2 position) { flame_.start_at(position); }

    void stop_sound();

private:
    Audio& audio_;
    Emitter& magic_;
    Emitter& crumbs_;
    Emitter& flame_;
};

}  // namespace fornelo
