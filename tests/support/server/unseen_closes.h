#pragma once

#include <string>
#include <vector>

/// Close buttons of 88 x 88 pixels that a child could not see, though each is a PNG whose
/// checksums are right and passes a look at its header and end.
namespace fornelo {

struct UnseenClose {
    std::string name;
    std::string png;
};

std::vector<UnseenClose> unseen_closes();

/// An honest close button of the same size: a white disc.
std::string white_disc_png();

}  // namespace fornelo
