#pragma once

#include <string_view>
#include <vector>

#include "engine/ports/device.h"
#include "engine/screen.h"
#include "frame/settings.h"

namespace fornelo {

enum class Orientation { portrait, landscape };

/// The screen as the game lays itself out on it, in content units. It is fixed at launch.
class Layout {
public:
    static constexpr double screenW = Screen::content.width;
    static constexpr double screenH = Screen::content.height;

    Layout(const Screen& screen, const DeviceInfo& device, const Settings& settings);

    /// The screen origin: the top-left corner of `visible`.
    Vec2 origin() const { return {visible.left, visible.top}; }

    /// A y of the 480-unit frame, kept at its distance from the visible top edge.
    double calcY(double y) const;

    /// The same from the visible bottom edge, moved by whole units.
    double calcYBottom(double y) const;

    /// As calcYBottom, but moved by the exact distance: the menu's way.
    double calcYBottom_exact(double y) const { return y - visible.top; }

    /// The larger of the top and bottom insets for portrait, of the side insets otherwise.
    double get_safe_offset(Orientation orientation = Orientation::landscape) const;

    /// The whole screen's width, less the larger side inset on both sides.
    double get_safe_width() const;

    /// What the screen shows of the design area. Everything is laid out against its edges.
    const Box visible;

    /// The rest of the screen, to be covered in black.
    const std::vector<Box> bars;

    const double scale;   ///< Device pixels per content unit.
    const int physicalW;  ///< The size of `visible` in device pixels.
    const int physicalH;
    const std::string_view suffix;  ///< "" or "-hd".
    const double sizeMultiply;      ///< Content units per pixel of a picture with that suffix.

    /// A device too slow for the oven's extra effects.
    const bool is_old_apple;

private:
    double margin() const;

    Screen screen_;
};

}  // namespace fornelo
