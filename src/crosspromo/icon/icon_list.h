#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "engine/time/timeline.h"
#include "frame/layout.h"

namespace fornelo {

/// The one file of an image record that suits the screen.
struct PromoImage {
    std::string url;
    std::string file;  ///< In the documents directory.
    Size size;         ///< In content units.

    /// The name that it is drawn by; the display finds the "-hd" file by itself.
    std::string drawn_file() const;
};

/// A game that the icon and the carousel show.
struct PromotedGame {
    std::string app_sku;
    std::string app_name;
    std::string app_url;   ///< Empty when there is none.
    std::string view_url;  ///< Empty when there is none.
    Millis display_time = 0;
    PromoImage icon;
    PromoImage creative;
};

/// The server's list of games for the icon.
struct IconList {
    /// Leaves out the app itself and every entry that lacks a position or an image with a safe
    /// name, and sorts the rest. Anything but a list reads as one without games.
    static IconList read(const Json& reply, const std::string& own_sku, const Layout& layout);

    /// Whether a refresh that brings `fresh` has brought nothing new.
    bool is_same_as(const IconList& fresh) const;

    std::vector<PromotedGame> games;

    /// The whole reply with just the entries of `games`: what is stored and compared.
    Json record;
};

}  // namespace fornelo
