#pragma once

#include "engine/display/group.h"
#include "engine/screen.h"

namespace fornelo::touch_module {

struct Hint {
    Vec2 position = Screen::centre;
    double radius = 30;
    Color color = Color::from_bytes(255, 130, 255);
};

/// A short ripple that shows a child where to touch. It removes itself.
void start(Group& parent, const Hint& hint = {});

}  // namespace fornelo::touch_module
