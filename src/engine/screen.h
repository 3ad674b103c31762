#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace fornelo {

/// The parts of the screen's edges that a notch or a system bar takes, in content units.
struct Insets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

/// The content area, letterboxed into the device's screen. It is fixed at launch.
class Screen {
public:
    static constexpr Size content{320, 480};
    static constexpr Vec2 centre{content.width / 2, content.height / 2};
    static constexpr int frames_per_second = 60;

    explicit Screen(Size pixels, Insets insets = {});

    Size pixels() const { return pixels_; }
    const Insets& insets() const { return insets_; }

    /// Device pixels per content unit, rounded to ten decimals.
    double scale() const { return scale_; }

    /// All that the screen shows, in content units. It reaches beyond the content area on one axis.
    const Box& visible() const { return visible_; }
    Box safe_area() const;

    /// Whether pictures come from their "-hd" files.
    bool is_hd() const { return scale_ >= hd_from_scale; }
    std::string_view image_suffix() const { return is_hd() ? "-hd" : ""; }

private:
    static constexpr double hd_from_scale = 1.75;

    Size pixels_;
    Insets insets_;
    double scale_;
    Box visible_;
};

}  // namespace fornelo
