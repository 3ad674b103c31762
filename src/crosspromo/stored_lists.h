#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/picture_shelf.h"
#include "engine/ports/clock.h"

/// What the icon's list and the more-games list share in reading their files.
namespace fornelo {

/// A stored list is asked for again when it is this old.
constexpr Seconds list_refresh_interval = 86400;

/// No list of the maker's games is this long; one that is longer counts as damaged.
constexpr std::size_t max_listed_games = 100;

/// The entries of an array, or those of an object whose keys read as numbers, in their order.
/// None for a list of more than `max_listed_games` entries.
std::vector<Json> indexed_entries(const Json& list);

/// The member if it is a text, else the empty text.
std::string text_member(const Json& object, std::string_view key);

/// Removes from the documents directory every picture that the stored lists do not name: those of
/// lists that the server has replaced. The lists' pictures are the only ones that lie there. The
/// shelf forgets them.
void remove_unlisted_pictures(Files& files, PictureShelf& shelf,
                              const std::vector<std::string>& listed);

}  // namespace fornelo
