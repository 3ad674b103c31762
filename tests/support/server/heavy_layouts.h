#pragma once

#include "support/server/stand_in_server.h"

/// House-ad templates that are valid but cost all they can to draw.
namespace fornelo {

enum class HeavyLayout {
    blurred_rects,   ///< Large rectangles, each blurred by another amount.
    rating_badges,   ///< At the largest font and stars.
    faint_pictures,  ///< The poster again and again, blurred and nearly transparent.
};

/// From now on the server's house-ad template is the usual card with as many more items of this
/// kind as a template may hold, under the card.
void make_house_ad_heavy(StandInServer& server, HeavyLayout layout);

}  // namespace fornelo
