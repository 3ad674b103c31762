#pragma once

#include <string>
#include <vector>

#include "engine/io/picture_shelf.h"
#include "frame/table_files.h"

/// What stays in the house ads' cache: the files of the last few creatives that came whole. The
/// names of each server's creatives may change every time, so the rest goes at start.
namespace fornelo {

/// How many creatives keep their files, the one loaded last among them.
inline constexpr std::size_t kept_creatives = 2;

/// Removes from the cache every file and link of a name that it could have given and that none of
/// the kept creatives names; the shelf forgets them.
void prune_house_ad_cache(Files& files, PictureShelf& shelf, TableFiles& tables);

/// Remembers the files of a creative that is now wholly in the cache, as names in the documents
/// directory.
void keep_in_house_ad_cache(TableFiles& tables, const std::vector<std::string>& files);

}  // namespace fornelo
