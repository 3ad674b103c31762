#pragma once

#include "engine/display/group.h"

namespace fornelo {

/// The little film of a grown-up with a child that heads the gate.
void add_age_gate_animation(Group& parent, Vec2 position);

}  // namespace fornelo
