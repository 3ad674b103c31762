#pragma once

#include <array>
#include <string>

#include "engine/display/group.h"
#include "lib_ads/house_ads/creative.h"
#include "lib_ads/house_ads/layout_template.h"

namespace fornelo {

/// How many tenths of each star a rating fills.
std::array<int, 5> star_tenths(double rating);

/// "1 234 567"
std::string with_grouped_digits(double number);

/// An app's stars and its number of users, side by side. They stand on the badge's origin.
class RatingBadge : public Group {
public:
    RatingBadge(Parent parent, const Rating& rating, const RatingStyle& style);

private:
    void add_stars(double rating, const RatingStyle& style);
    void add_users(double users, const RatingStyle& style);
};

}  // namespace fornelo
