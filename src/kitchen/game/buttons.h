#pragma once

#include "toolkit/image_button.h"

namespace fornelo {

/// How far the centres of the outermost buttons stand from the screen's sides.
constexpr double button_margin = 35;

/// A button whose faces are "STEM_11.png" and, while it is pressed, "STEM_12.png".
inline ImageButton& add_button(Group& parent, const std::string& stem, Size size, Vec2 position,
                               Callback on_release) {
    return parent.add<ImageButton>({.defaultSrc = stem + "_11.png",
                                    .overSrc = stem + "_12.png",
                                    .size = size,
                                    .position = position,
                                    .onRelease = std::move(on_release)});
}

/// Draws the eye to an arrow: it grows to `large`, shrinks to `small` and settles.
inline std::vector<Tween> arrow_pulse(double large, double small) {
    constexpr Millis beat = 175;
    return {
        {.time = beat, .scale = large}, {.time = beat, .scale = small}, {.time = beat, .scale = 1}};
}

}  // namespace fornelo
