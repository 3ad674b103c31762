#pragma once

#include <optional>
#include <string>

#include "engine/io/json.h"
#include "frame/table_files.h"

namespace fornelo {

/// What the ad library remembers from run to run.
class AdData {
public:
    explicit AdData(TableFiles& tables) : tables_(tables) { load_data_file(); }

    /// Without a file, what is in memory stays.
    void load_data_file();
    void save_data_file();

    /// Stores the value, in a category when one is named, and saves the file.
    void set_data(const std::string& key, Json value,
                  const std::optional<std::string>& category = {});

    /// Null when there is none.
    Json get_data(const std::string& key, const std::optional<std::string>& category = {}) const;

    /// Forgets the counts of ads and the rewarded shows, in memory only.
    void forget_tables();

private:
    TableFiles& tables_;
    Json data_ = Json::object();
};

}  // namespace fornelo
