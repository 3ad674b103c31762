#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/server/stand_in_server.h"

/// The largest pictures that a server may send: a few kilobytes on the wire each, and up to
/// 4096 x 4096 pixels decoded.
namespace fornelo {

/// A PNG in one colour.
std::string plain_png(int width, int height);

/// An honest PNG of so many pixels of opaque noise, which hardly compresses: at 512 x 512, about
/// 0.9 MB.
std::string noise_png(int width, int height);

/// Makes the house-ad server send a creative of so many pictures of this size and a template of
/// so many image items, each blurred a little more than the one before when `blurred`. The
/// pictures' names begin with `name`, so that each call fills a cache of its own.
void serve_huge_house_ad(StandInServer& server, const std::string& name, int width, int height,
                         std::size_t pictures, std::size_t items, bool blurred = false);

/// The same, of pictures whose bytes are these.
void serve_house_ad_of(StandInServer& server, const std::string& name, const std::string& png,
                       std::size_t pictures, std::size_t items, bool blurred = false);

/// The icon's list of so many games with posters of 4096 x 4096 pixels, which the server sends.
nlohmann::json huge_poster_list(StandInServer& server, std::size_t games);

/// The icon's list of so many games whose posters are all these bytes, under names that begin
/// with `name`, which the server sends.
nlohmann::json poster_list_of(StandInServer& server, const std::string& name, std::size_t games,
                              const std::string& png);

/// The more-games list of so many games whose icons are all these bytes, under names that begin
/// with `name`, which the server sends.
nlohmann::json games_list_of(StandInServer& server, const std::string& name, std::size_t games,
                             const std::string& png);

/// The icon's list of so many games whose posters are these JPEGs, from the first on and round
/// again, which the server sends.
nlohmann::json jpeg_poster_list(StandInServer& server, std::size_t games,
                                const std::vector<std::string>& jpegs);

}  // namespace fornelo
