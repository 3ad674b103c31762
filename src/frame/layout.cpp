/*
 * Works out which part of the screen the game fills, the bars that cover the rest, and offsets for
 * placing things at the edges. The area, bars and pixel sizes are fixed at construction. The
 * vertical offsets come from the margin, half of what the visible height has beyond `screenH`.
 */
#include "frame/layout.h"

#include <cmath>

#include "engine/core/numbers.h"

namespace fornelo {
namespace {

// The scale is rounded, so lengths that should be whole can miss by a hair.
constexpr double rounding_slack = 1e-6;

constexpr std::string_view old_apple_models[] = {"iPad1,1",   "iPad1,2", "iPhone1,2",
                                                 "iPhone2,1", "iPod1,1", "iPod2,1"};

Box design_area(const Settings& settings) {
    return Box::around(Screen::centre, {settings.design_game_width, settings.design_game_height});
}

// An area from 88 to 1112 on a screen from 0 to 1200 gets side bars 0 to 88 and 1112 to 1200. A
// difference within the slack gives no bar, which would be a sliver.
std::vector<Box> bars_around(const Box& area, const Box& screen) {
    std::vector<Box> bars;
    if (screen.width() > area.width() + rounding_slack) {
        bars.push_back({screen.left, screen.top, area.left, screen.bottom});
        bars.push_back({area.right, screen.top, screen.right, screen.bottom});
    }
    if (screen.height() > area.height() + rounding_slack) {
        bars.push_back({screen.left, area.bottom, screen.right, screen.bottom});
        bars.push_back({screen.left, screen.top, screen.right, area.top});
    }
    return bars;
}

int to_pixels(double length, double scale) {
    return clamp_cast<int>(std::round(length * scale));
}

}  // namespace

// `bars` and the pixel sizes are computed from `visible`, and the sizes from `scale` too, so these
// two must be initialised before them.
Layout::Layout(const Screen& screen, const DeviceInfo& device, const Settings& settings)
    : visible(screen.visible().overlap(design_area(settings))),
      bars(bars_around(visible, screen.visible())),
      scale(screen.scale()),
      physicalW(to_pixels(visible.width(), scale)),
      physicalH(to_pixels(visible.height(), scale)),
      suffix(screen.image_suffix()),
      sizeMultiply(screen.is_hd() ? 0.5 : 1),
      is_old_apple(std::ranges::count(old_apple_models, device.architecture) > 0),
      screen_(screen) {}

double Layout::calcY(double y) const {
    return y - margin();
}

double Layout::calcYBottom(double y) const {
    // The slack keeps a margin of 31.9999999 from being floored to 31 instead of 32.
    return y + std::floor(margin() + rounding_slack);
}

// Takes the larger of two opposite insets, for use on both sides: 47 on the left and 0 on the
// right give 47, and `get_safe_width` takes off 94, so the content stays centred.
double Layout::get_safe_offset(Orientation orientation) const {
    const Insets& insets = screen_.insets();
    if (orientation == Orientation::portrait) {
        return std::max({0.0, insets.top, insets.bottom});
    }
    return std::max({0.0, insets.left, insets.right});
}

double Layout::get_safe_width() const {
    return screen_.visible().width() - 2 * get_safe_offset();
}

double Layout::margin() const {
    // Goes back from whole pixels to units, so it follows the rounded height. With a `screenH` of
    // 640, a visible height of 704 would give 32.
    return (physicalH / scale - screenH) / 2;
}

}  // namespace fornelo
