#pragma once

#include <array>
#include <string>

#include "support/server/stand_in_server.h"

namespace fornelo {

/// A game that the stand-in server advertises. Its pictures are drawn from art/games.svg.
struct MadeUpGame {
    const char* id;
    const char* name;

    std::string sku() const { return std::string("com.mivora.") + id; }
    std::string store_url() const { return "https://store.example/" + sku(); }

    /// The path on the server of its "icon" (96 x 96), "tile" (96 x 130), "portrait" (360 x 704)
    /// or "landscape" (704 x 360). The suffix "-hd" gives twice the size.
    std::string picture(const std::string& kind, const std::string& suffix = "") const {
        return std::string("/pictures/") + id + "_" + kind + suffix + ".png";
    }
};

inline constexpr std::array<MadeUpGame, 5> made_up_games{{
    {"cupcake", "Cupcake Party"},
    {"ice_cream", "Ice Cream Island"},
    {"burger", "Burger Buddy"},
    {"rocket", "Little Rocket"},
    {"fish", "Bubble Fish"},
}};

/// Answers with the picture that the last segment of the path names, or with 404.
ServerReply serve_game_picture(const ServerRequest& request);

}  // namespace fornelo
