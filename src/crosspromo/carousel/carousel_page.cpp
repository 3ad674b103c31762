/*
 * Builds one page with its pulsing button and attaches or drops the creative on request. The
 * creative has a group of its own, which stays in place when it is emptied, so loading and
 * unloading leave the button alone.
 */
#include "crosspromo/carousel/carousel_page.h"

#include <utility>

#include "crosspromo/effects.h"

namespace fornelo {
namespace {

constexpr Size download_button_size{180, 56};
constexpr double pulse_scale = 1.1;
constexpr Millis pulse_time = 750;

Vec2 button_position(const Layout& layout) {
    constexpr double room_for_dots = 23;
    constexpr Vec2 corner_margin{5, 5};
    const Vec2 corner = Vec2{layout.visible.width(), layout.visible.height()} / 2;
    // Half the button at the peak of its pulse, so the margins hold even then: (180, 56) * 0.55 =
    // (99, 30.8). On a landscape screen of 480 by 320 the centre of the button is (240 - 5 - 99,
    // 160 - 5 - 30.8) = (136, 124.2).
    const Vec2 reach =
        Vec2{download_button_size.width, download_button_size.height} * (pulse_scale / 2);
    if (orientation_of(layout) == Orientation::portrait) {
        return {0, corner.y - room_for_dots - reach.y};
    }
    return corner - corner_margin - reach;
}

}  // namespace

CarouselPage::CarouselPage(Parent parent, const Layout& layout, const PromotedGame& game)
    : Group(parent), image_(game.creative) {
    clip = layout.visible.size();
    download_button_ = &add<Image>("cross_icon/xp_download_now_red.png", download_button_size,
                                   button_position(layout));
    animate_download_button(true);
}

void CarouselPage::load_creative(PictureBudget& budget) {
    if (!std::exchange(loaded_, true)) {
        add_picture(creative_, image_.drawn_file(), image_.size, Directory::documents, &budget);
    }
}

void CarouselPage::unload_creative() {
    if (std::exchange(loaded_, false)) {
        creative_.remove_children();
    }
}

void CarouselPage::animate_download_button(bool on) {
    // Cancelled even when switching on, so that two pulses never run on the button at once.
    bounce_download_.cancel();
    if (on) {
        bounce_download_ = download_button_->tween_steps(
            {{.time = pulse_time, .scale = pulse_scale}, {.time = pulse_time, .scale = 1}},
            Repeat::forever);
    }
}

}  // namespace fornelo
