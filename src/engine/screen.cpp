/*
 * Fits the content area into the device's pixels and works out what shows around it.
 */
#include "engine/screen.h"

#include <cmath>

namespace fornelo {

Screen::Screen(Size pixels, Insets insets) : pixels_(pixels), insets_(insets) {
    constexpr double ten_decimals = 1e10;
    // The smaller ratio lets both sides fit: 640 by 1136 pixels gives 2, so 320 by 568 units are
    // visible.
    const double exact = std::min(pixels.width / content.width, pixels.height / content.height);
    scale_ = std::round(exact * ten_decimals) / ten_decimals;
    visible_ = Box::around(centre, {pixels.width / exact, pixels.height / exact});
}

Box Screen::safe_area() const {
    return {visible_.left + insets_.left, visible_.top + insets_.top,
            visible_.right - insets_.right, visible_.bottom - insets_.bottom};
}

}  // namespace fornelo
