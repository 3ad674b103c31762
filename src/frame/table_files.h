#pragma once

#include <string_view>

#include "engine/io/files.h"
#include "engine/io/json_fwd.h"

namespace fornelo {

/// Files that each hold one table, as JSON.
class TableFiles {
public:
    explicit TableFiles(Files& files) : files_(files) {}

    /// Replaces the file in the documents directory. On false the old file is untouched.
    bool saveTable(const Json& table, std::string_view name);

    /// Null when the file is missing, is not JSON or is larger than any that we write.
    Json loadTable(std::string_view name, Directory directory = Directory::documents) const {
        return load(files_, name, directory);
    }

    /// The same, on any thread.
    static Json load(const Files& files, std::string_view name,
                     Directory directory = Directory::documents);

    /// Throws when the name is empty.
    bool fileExists(std::string_view name, Directory directory = Directory::documents) const;

private:
    Files& files_;
};

}  // namespace fornelo
