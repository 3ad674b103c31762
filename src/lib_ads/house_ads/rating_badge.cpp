#include "lib_ads/house_ads/rating_badge.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/engine.h"

namespace fornelo {

namespace {

constexpr int star_count = 5;
constexpr int full_star = 10;
constexpr double star_frame = 20;
constexpr double star_margin = 2;

/// Frame 1 is an empty star, and each further one is a tenth fuller.
std::shared_ptr<const ImageSheet> star_sheet(Textures& textures) {
    constexpr double padding = 2;
    constexpr double pitch = star_frame + 2 * padding;
    ImageSheet sheet{.file = "lib_ads/lib_ads_mivora/star_rate.png"};
    sheet.texture = textures.bundled(sheet.file);
    for (int tenths = 0; tenths <= full_star; ++tenths) {
        sheet.frames.push_back(
            Box::at({padding, padding + pitch * tenths}, {star_frame, star_frame}));
    }
    return std::make_shared<const ImageSheet>(std::move(sheet));
}

}  // namespace

std::array<int, star_count> star_tenths(double rating) {
    int left = static_cast<int>(std::round(std::clamp<double>(rating, 0, star_count) * full_star));
    std::array<int, star_count> stars{};
    for (int& star : stars) {
        star = std::min(left, full_star);
        left -= star;
    }
    return stars;
}

std::string with_grouped_digits(double number) {
    constexpr std::size_t group = 3;
    std::string digits = text::from_number(number);
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(digits.find_first_not_of("0123456789", first), digits.size());
    while (end > first + group) {
        end -= group;
        digits.insert(end, 1, ' ');
    }
    return digits;
}

RatingBadge::RatingBadge(Parent parent, const Rating& rating, const RatingStyle& style)
    : Group(parent) {
    if (rating.stars) {
        add_stars(*rating.stars, style);
    }
    if (rating.users) {
        add_users(*rating.users, style);
    }
}

void RatingBadge::add_stars(double rating, const RatingStyle& style) {
    const double drawn = star_frame * style.stars_scale;
    const double seen = (star_frame - 2 * star_margin) * style.stars_scale;
    const double free = style.stars_max_x - style.stars_min_x - star_count * seen;
    const double gap = std::max(0.0, free) / (star_count - 1);
    const auto sheet = star_sheet(engine().textures);

    Vec2 centre{-style.item_width / 2 + style.stars_min_x + seen / 2, -seen / 2};
    for (const int tenths : star_tenths(rating)) {
        add<Image>(
            {.size = Size{drawn, drawn}, .position = centre, .sheet = sheet, .frame = 1 + tenths});
        centre.x += seen + gap;
    }
}

void RatingBadge::add_users(double users, const RatingStyle& style) {
    constexpr Size icon_size{11, 11};
    const Vec2 corner{-style.item_width / 2 + style.text_min_x, 0};
    add<Image>({.file = "lib_ads/lib_ads_mivora/person_icon.png",
                .size = icon_size,
                .position = corner,
                .anchor = anchors::bottom_left});
    add<Text>({.text = with_grouped_digits(users),
               .font_size = style.font_size,
               .color = style.font_color,
               .position = corner + style.text_offset,
               .anchor = anchors::bottom_left});
}

}  // namespace fornelo
