#pragma once

#include "engine/core/geometry.h"

namespace fornelo {

struct TouchEvent {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase;
    Vec2 position;  ///< In content units.
    Vec2 start;     ///< Where the touch began.

    bool began() const { return phase == Phase::began; }
    bool moved() const { return phase == Phase::moved; }
    bool ended() const { return phase == Phase::ended; }

    /// Ended or cancelled.
    bool is_over() const { return !began() && !moved(); }
};

}  // namespace fornelo
