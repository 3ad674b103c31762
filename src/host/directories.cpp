/*
 * Finds the asset folder and the user's data folder, checks that the latter can be used, and makes
 * temporary folders. File system failures come back as error codes, and prepare_data_folder turns
 * them into a ConfigError that names the folder.
 */
#include "host/directories.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "engine/io/files.h"
#include "frame/configuration.h"

namespace fornelo {

namespace fs = std::filesystem;

fs::path resource_directory() {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = folder / "assets";
    // Where cmake/Install.cmake puts them, apart from the data folder.
    return fs::is_directory(beside, ignored) ? beside
                                             : folder.parent_path() / "share/games/fornelo";
}

fs::path default_documents_directory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as it would mean a different folder for each
    // working directory.
    if (data_home && fs::path(data_home).is_absolute()) {
        return fs::path(data_home) / "fornelo";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/fornelo";
}

void prepare_data_folder(const fs::path& folder) {
    // A file-size limit then fails the write that crosses it, as a full disk does, where it
    // would otherwise end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::error_code error;
    // Success is judged by what stands at the path afterwards, not by this error, which only words
    // the last message.
    fs::create_directories(folder, error);
    std::error_code ignored;
    if (fs::is_directory(folder, ignored)) {
        if (!Files({.documents = folder}).can_write(".")) {
            throw ConfigError(fmt::format("--data \"{}\" can't be written to", folder.string()));
        }
    } else if (fs::exists(folder, ignored)) {
        throw ConfigError(fmt::format("--data \"{}\" is a file, not a folder", folder.string()));
    } else {
        throw ConfigError(
            fmt::format("--data \"{}\" can't be made: {}", folder.string(), error.message()));
    }
}

TemporaryDirectory::TemporaryDirectory() {
    std::error_code error;
    std::string name = fs::temp_directory_path(error) / "fornelo-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so path_ takes it only after success
    // and otherwise keeps its default, /dev/null.
    made_ = !error && mkdtemp(name.data());
    if (made_) {
        path_ = name;
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    if (made_) {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
}

}  // namespace fornelo
