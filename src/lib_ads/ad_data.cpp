/*
 * Keeps one JSON object in memory and writes it out whole on every set; reads are served from
 * memory alone.
 */
#include "lib_ads/ad_data.h"

namespace fornelo {
namespace {

constexpr std::string_view data_file = "lib_ads_data.json";

}  // namespace

void AdData::load_data_file() {
    if (tables_.fileExists(data_file)) {
        data_ = json::members(tables_.loadTable(data_file));
    }
}

void AdData::save_data_file() {
    tables_.saveTable(data_, data_file);
}

void AdData::set_data(const std::string& key, Json value,
                      const std::optional<std::string>& category) {
    // A new category starts as null, and the check below makes it an object; a plain value already
    // under that name is replaced too.
    Json& table = category ? data_[*category] : data_;
    if (!table.is_object()) {
        table = Json::object();
    }
    table[key] = std::move(value);
    save_data_file();
}

Json AdData::get_data(const std::string& key, const std::optional<std::string>& category) const {
    return json::member(category ? json::member(data_, *category) : data_, key);
}

void AdData::forget_tables() {
    // {"a": 1, "b": {"c": 2}} becomes {"a": 1}.
    std::erase_if(data_.get_ref<Json::object_t&>(),
                  [](const auto& entry) { return entry.second.is_structured(); });
}

}  // namespace fornelo
