#pragma once

#include "engine/particles/emitter.h"

namespace fornelo {

/// The smoke that hangs under the oven's roof.
Emitter::Options oven_smoke();

/// The steam of a pizza that is fresh from the oven.
Emitter::Options pizza_steam(Vec2 pizza_centre);

}  // namespace fornelo
