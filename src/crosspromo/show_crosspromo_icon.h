#pragma once

#include <string_view>

namespace fornelo {

/// Shows or hides the pictures of the cross-promotion icon.
struct ShowCrosspromoIcon {
    static constexpr std::string_view name = "show_crosspromo_icon";

    bool mode = false;
    bool bounce = false;  ///< Makes an icon that is shown pop in again.
};

}  // namespace fornelo
