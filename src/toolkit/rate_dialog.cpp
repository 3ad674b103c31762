/*
 * Draws the row of stars twice, the shadows first so that the white stars lie on top, and passes
 * the answer on before the dialog destroys itself.
 */
#include "toolkit/rate_dialog.h"

namespace fornelo {
namespace {

constexpr int star_count = 5;
constexpr Size star_size{37, 36};
constexpr double arc_top = -60;
constexpr double arc_radius = 200;
constexpr double degrees_between_stars = 12;
constexpr Vec2 shadow_offset{0, 4};
constexpr Color shadow_tint = Color::black(0.3);

void add_stars(Group& stars, Vec2 offset, Color tint) {
    for (int i = 0; i < star_count; ++i) {
        // Gives -24, -12, 0, 12 and 24 degrees. The arc's centre lies 200 below its top, so the
        // middle star lands on (0, 0) and the outer ones about 81 to the side and 17 lower.
        const double tilt = (i - star_count / 2) * degrees_between_stars;
        const Vec2 on_arc = Transform::of({0, arc_radius}, tilt)(Vec2{0, -arc_radius});
        auto& star = stars.add<Image>("images/rate/star.png", star_size, on_arc + offset);
        star.rotation = tilt;
        star.tint = tint;
    }
}

}  // namespace

RateDialog::RateDialog(Parent parent, const Frame& frame, Answer callback)
    : Question(parent, frame, [this](bool yes) { destroy_rate_dialog(yes); }),
      callback_(std::move(callback)) {
    Group& stars = add_group("stars", "front");
    stars.y = arc_top;
    add_stars(stars, shadow_offset, shadow_tint);
    add_stars(stars, {}, Color::white());
}

void RateDialog::destroy_rate_dialog(bool result) {
    if (callback_) {
        callback_(result);
    }
    destroy();
}

}  // namespace fornelo
