#include "engine/io/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace fornelo {

namespace fs = std::filesystem;

namespace {

bool stays_inside(std::string_view name) {
    const fs::path path(name);
    return !name.empty() && name.find('\0') == name.npos && !path.has_root_path() &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

bool write_all(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written > 0) {
            content.remove_prefix(written);
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool replace_file(const fs::path& target, std::string_view content) {
    std::string draft = target.parent_path() / ".draft-XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    const bool flushed = write_all(file, content) && ::fsync(file) == 0;
    const bool closed = ::close(file) == 0;
    if (flushed && closed && std::rename(draft.c_str(), target.c_str()) == 0) {
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

}  // namespace

std::optional<fs::path> Files::path(std::string_view name, Directory directory) const {
    if (!stays_inside(name)) {
        return std::nullopt;
    }
    switch (directory) {
        case Directory::documents:
            return roots_.documents / name;
        case Directory::temporary:
            return roots_.temporary / name;
        case Directory::resources:
            return roots_.resources / name;
    }
    return std::nullopt;
}

bool Files::exists(std::string_view name, Directory directory) const {
    const auto file = path(name, directory);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory,
                                       std::uintmax_t max_size) const {
    const auto file = path(name, directory);
    if (!file) {
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*file, error);
    if (error || size > max_size) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    std::ifstream stream(*file, std::ios::binary);
    if (!stream.read(content.data(), std::ssize(content))) {
        return std::nullopt;
    }
    return content;
}

bool Files::write(std::string_view name, std::string_view content, Directory directory) {
    const auto file = path(name, directory);
    return file && directory != Directory::resources && (!may_write || may_write(name)) &&
           replace_file(*file, content);
}

bool Files::remove(std::string_view name, Directory directory) {
    const auto file = path(name, directory);
    return file && directory != Directory::resources && ::unlink(file->c_str()) == 0;
}

bool Files::has_folder(std::string_view name) const {
    const auto folder = path(name, Directory::documents);
    std::error_code ignored;
    return folder && fs::is_directory(*folder, ignored);
}

bool Files::make_folder(std::string_view name) {
    const auto folder = path(name, Directory::documents);
    if (!folder) {
        return false;
    }
    std::error_code ignored;
    fs::create_directories(*folder, ignored);
    return fs::is_directory(*folder, ignored);
}

}  // namespace fornelo
