#pragma once

#include "support/test_engine.h"

namespace fornelo {

/// The whole items on the screen whose picture's name begins so.
inline std::vector<Seen> flying(const TestEngine& app, std::string_view prefix) {
    std::vector<Seen> seen = app.objects();
    std::erase_if(seen, [&](const Seen& one) {
        return !one.name.starts_with(prefix) || one.frame || one.alpha < 1;
    });
    return seen;
}

/// A quick swipe through a point, whose long step is twice `half_way`. No time passes.
inline void slash(TestEngine& app, Vec2 point, Vec2 half_way = {0, 45}) {
    app.down(point - half_way);
    app.move(point - half_way);
    app.move(point + half_way);
    app.up(point + half_way);
}

/// Cuts every pizza that it sees until the condition holds; false when that takes too long.
inline bool cut_pizzas_until(TestEngine& app, const std::function<bool()>& condition) {
    return app.wait_until(
        [&] {
            for (const Seen& pizza : flying(app, "minigame_pizza")) {
                slash(app, pizza.centre());
            }
            return condition();
        },
        180'000);
}

/// Plays a game that has begun until the controls vanish, as they do at the win.
inline bool win_slicer(TestEngine& app) {
    return cut_pizzas_until(app, [&] { return !app.shows("menu_help_11.png"); });
}

}  // namespace fornelo
