#pragma once

#include <string_view>

namespace fornelo {

/// Moves the icon on to the next game.
struct ChangeCrosspromoIcon {
    static constexpr std::string_view name = "change_crosspromo_icon";
};

/// The carousel has opened or closed.
struct OnCrosspromoOpen {
    static constexpr std::string_view name = "on_crosspromo_open";

    bool mode = false;  ///< True when it has opened.
};

}  // namespace fornelo
