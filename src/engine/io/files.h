#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fornelo {

enum class Directory { documents, temporary, resources };

/// The app's three directories. A name may have folder parts but can't leave its directory: one
/// that tries is treated as a file that does not exist and can't be made. Nothing here throws.
/// It may be used from any thread, but `may_write` is set only while the worker is idle.
class Files {
public:
    struct Roots {
        std::filesystem::path documents;
        std::filesystem::path temporary;
        std::filesystem::path resources;
    };

    explicit Files(Roots roots) : roots_(std::move(roots)) {}

    std::optional<std::filesystem::path> path(std::string_view name, Directory directory) const;
    bool exists(std::string_view name, Directory directory = Directory::documents) const;
    std::optional<std::string> read(std::string_view name,
                                    Directory directory = Directory::documents) const;

    /// Replaces the file as a whole: whatever happens, it is afterwards the old or the new one.
    [[nodiscard]] bool write(std::string_view name, std::string_view content,
                             Directory directory = Directory::documents);

    bool remove(std::string_view name, Directory directory = Directory::documents);

    /// Whether the documents directory has this folder; "." is the directory itself.
    bool has_folder(std::string_view name) const;

    /// Makes a folder in the documents directory; true when it is there afterwards.
    bool make_folder(std::string_view name);

    /// When set, it is asked before each write, and false fails the write as a full disk would.
    std::function<bool(std::string_view name)> may_write;

private:
    Roots roots_;
};

}  // namespace fornelo
