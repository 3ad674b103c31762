/*
 * Keeps JSON tables as text files through `Files`.
 */
#include "frame/table_files.h"

#include <stdexcept>

#include "engine/io/json.h"

namespace fornelo {

bool TableFiles::saveTable(const Json& table, std::string_view name) {
    return files_.write(name, json::dump(table));
}

Json TableFiles::load(const Files& files, std::string_view name, Directory directory) {
    // A failed read becomes empty text, which is not valid JSON, so it ends as null just as broken
    // text does.
    return json::parse(files.read(name, directory, state_file_limit).value_or("")).value_or(Json());
}

bool TableFiles::fileExists(std::string_view name, Directory directory) const {
    if (name.empty()) {
        throw std::invalid_argument("fileName is missing");
    }
    return files_.exists(name, directory);
}

}  // namespace fornelo
