#include "kitchen/mini_game.h"

#include <utility>

namespace fornelo {
namespace {

constexpr double backdrop_overhang = 10;
constexpr Millis backdrop_fade_time = 800;

}  // namespace

MiniGame::MiniGame(Parent parent, const Layout& layout, Callback on_exit)
    : Group(parent),
      backdrop(add<Image>("promotion_bg.png",
                          Size{layout.visible.width(), layout.visible.height() + backdrop_overhang},
                          Screen::centre)),
      on_exit_(std::move(on_exit)) {
    backdrop.alpha = 0;
    backdrop.tween({.time = backdrop_fade_time, .alpha = 1});
    backdrop.swallow_touches();
}

void MiniGame::exit_game() {
    remove();
    if (const Callback on_exit = std::exchange(on_exit_, {})) {
        on_exit();
    }
}

ImageButton& add_close_button(Group& parent, Vec2 position, Callback on_release) {
    return parent.add<ImageButton>({.defaultSrc = "menu_close_11.png",
                                    .overSrc = "menu_close_12.png",
                                    .size = {44, 44},
                                    .position = position,
                                    .onRelease = std::move(on_release)});
}

}  // namespace fornelo
