#include "lib_ads/house_ads/house_ad_cache.h"

#include <algorithm>
#include <set>

#include "engine/io/json.h"
#include "frame/server_names.h"
#include "lib_ads/house_ads/creative.h"

namespace fornelo {

namespace {

constexpr auto kept_record = "xpcache_kept.json";

/// Newest first: a list of lists of names.
std::vector<std::vector<std::string>> kept_files(TableFiles& tables) {
    std::vector<std::vector<std::string>> creatives;
    const Json record = tables.loadTable(kept_record);
    for (const Json& creative : json::elements(json::member(record, "creatives"))) {
        std::vector<std::string>& names = creatives.emplace_back();
        for (const Json& name : json::elements(creative)) {
            if (const auto text = json::as_string(name)) {
                names.push_back(*text);
            }
        }
        if (creatives.size() == kept_creatives) {
            break;
        }
    }
    return creatives;
}

}  // namespace

void prune_house_ad_cache(Files& files, PictureShelf& shelf, TableFiles& tables) {
    std::set<std::string> kept;
    for (const auto& creative : kept_files(tables)) {
        kept.insert(creative.begin(), creative.end());
    }
    for (const std::string& name : files.entries(house_ad_cache)) {
        const std::string file = in_house_ad_cache(name);
        // Only a plain name can be one that the cache gave.
        if (is_plain_file_name(name) && !kept.contains(file)) {
            files.remove(file);
            shelf.forget(file);
        }
    }
}

void keep_in_house_ad_cache(TableFiles& tables, const std::vector<std::string>& files) {
    auto creatives = kept_files(tables);
    std::erase(creatives, files);
    creatives.insert(creatives.begin(), files);
    if (creatives.size() > kept_creatives) {
        creatives.resize(kept_creatives);
    }
    [[maybe_unused]] const bool saved = tables.saveTable({{"creatives", creatives}}, kept_record);
}

}  // namespace fornelo
