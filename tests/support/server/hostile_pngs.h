#pragma once

#include <string>
#include <vector>

/// PNGs that lie to a decoder's caller: their checksums are right, and each passes a look at its
/// header and end.
namespace fornelo {

struct UnseenClose {
    std::string name;
    std::string png;
};

/// Close buttons of 88 x 88 pixels that a child could not see.
std::vector<UnseenClose> unseen_closes();

/// Those of them whose picture data is damaged.
std::vector<UnseenClose> damaged_closes();

/// An honest close button of the same size: a white disc.
std::string white_disc_png();

/// The picture with a private chunk before its end, which makes it `length` bytes long.
std::string padded_png(const std::string& png, std::size_t length);

/// The picture with so many empty private chunks before its picture data, which its header
/// allows: each header read walks through them all.
std::string with_empty_chunks(const std::string& png, int chunks);

}  // namespace fornelo
