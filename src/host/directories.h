#pragma once

#include <filesystem>

namespace fornelo {

/// The bundled assets: beside the program in a build folder, under share/games/ in an installation.
std::filesystem::path resource_directory();

/// The user's data folder for the game.
std::filesystem::path default_documents_directory();

/// Makes the user's data folder where it is missing. Throws ConfigError when no file can be made
/// in it, as the game would then remember nothing. From then on a write that a file-size limit
/// stops fails as a write, and the process lives on.
void prepare_data_folder(const std::filesystem::path& folder);

/// A private folder that is deleted, with all in it, when this object ends. Where none can be
/// made, its path is one under which every write fails.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_ = "/dev/null";
    bool made_ = false;
};

}  // namespace fornelo
