#pragma once

#include "engine/time/timeline.h"

namespace fornelo {

constexpr auto menu_scene = "menu";
constexpr auto game_scene = "game";

/// The length of the cross-fade between them.
constexpr Millis scene_fade_time = 200;

}  // namespace fornelo
