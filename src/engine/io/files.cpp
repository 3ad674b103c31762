#include "engine/io/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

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

/// Whether one of the name's parts below the directory is a link; its last part may be one when
/// `last_may_be_link`, for what replaces or removes the entry without following it.
bool passes_a_link(const fs::path& root, std::string_view name, bool last_may_be_link) {
    std::vector<fs::path> parts;
    for (const fs::path& part : fs::path(name)) {
        if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    fs::path entry = root;
    for (std::size_t at = 0; at < parts.size(); ++at) {
        entry /= parts[at];
        if (last_may_be_link && at + 1 == parts.size()) {
            break;
        }
        std::error_code ignored;
        if (fs::is_symlink(fs::symlink_status(entry, ignored))) {
            return true;
        }
    }
    return false;
}

std::optional<fs::path> inside(const fs::path& root, std::string_view name, bool last_may_be_link) {
    if (passes_a_link(root, name, last_may_be_link)) {
        return std::nullopt;
    }
    // Without a final "/", which would follow a link.
    const fs::path entry = root / name;
    return entry.has_filename() ? entry : entry.parent_path();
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

// A draft is named by mkostemp, which puts six letters or digits in place of the X's.
constexpr std::string_view draft_prefix = ".draft-";
constexpr std::string_view draft_pattern = ".draft-XXXXXX";

bool is_draft(const fs::path& file) {
    const std::string name = file.filename();
    const auto is_letter_or_digit = [](unsigned char letter) { return std::isalnum(letter); };
    return name.size() == draft_pattern.size() && name.starts_with(draft_prefix) &&
           std::ranges::all_of(name.substr(draft_prefix.size()), is_letter_or_digit);
}

struct Draft {
    std::string name;
    int file = -1;  ///< Open for writing, or -1 when none could be made.
};

Draft make_draft(const fs::path& folder) {
    Draft draft{.name = folder / draft_pattern};
    draft.file = ::mkostemp(draft.name.data(), O_CLOEXEC);
    return draft;
}

// A rename reaches the disk with the folder, not with the file. A folder that can't be synced
// still holds the new file, so the write has not failed.
void sync_folder(const fs::path& folder) {
    const int handle =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

bool replace_file(const fs::path& target, std::string_view content) {
    const Draft draft = make_draft(target.parent_path());
    if (draft.file < 0) {
        return false;
    }
    const bool flushed = write_all(draft.file, content) && ::fsync(draft.file) == 0;
    const bool closed = ::close(draft.file) == 0;
    if (flushed && closed && std::rename(draft.name.c_str(), target.c_str()) == 0) {
        sync_folder(target.parent_path());
        return true;
    }
    ::unlink(draft.name.c_str());
    return false;
}

}  // namespace

std::optional<fs::path> Files::path(std::string_view name, Directory directory) const {
    return entry(name, directory, false);
}

std::optional<fs::path> Files::entry(std::string_view name, Directory directory,
                                     bool last_may_be_link) const {
    if (!stays_inside(name)) {
        return std::nullopt;
    }
    switch (directory) {
        case Directory::documents:
            return inside(roots_.documents, name, last_may_be_link);
        case Directory::temporary:
            return inside(roots_.temporary, name, last_may_be_link);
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
    const auto file = entry(name, directory, true);
    return file && directory != Directory::resources && (!may_write || may_write(name)) &&
           replace_file(*file, content);
}

std::optional<Files::Ends> Files::read_ends(std::string_view name, Directory directory,
                                            std::size_t start_length,
                                            std::size_t end_length) const {
    const auto file = path(name, directory);
    std::ifstream stream;
    if (file) {
        stream.open(*file, std::ios::binary | std::ios::ate);
    }
    const std::streamoff size = stream ? std::streamoff(stream.tellg()) : -1;
    if (size < 0) {
        return std::nullopt;
    }
    const auto read_at = [&](std::streamoff from, std::size_t length) {
        std::string part(std::min(length, std::size_t(size)), '\0');
        stream.seekg(from);
        stream.read(part.data(), std::ssize(part));
        part.resize(std::size_t(stream.gcount()));
        return part;
    };
    Ends ends{.start = read_at(0, start_length)};
    ends.end = read_at(size - std::streamoff(std::min(end_length, std::size_t(size))), end_length);
    return ends;
}

bool Files::remove(std::string_view name, Directory directory) {
    const auto file = entry(name, directory, true);
    return file && directory != Directory::resources && ::unlink(file->c_str()) == 0;
}

bool Files::has_folder(std::string_view name) const {
    const auto folder = path(name, Directory::documents);
    std::error_code ignored;
    return folder && fs::is_directory(*folder, ignored);
}

bool Files::make_folder(std::string_view name) {
    const auto folder = entry(name, Directory::documents, true);
    if (!folder) {
        return false;
    }
    std::error_code ignored;
    if (fs::is_symlink(fs::symlink_status(*folder, ignored))) {
        ::unlink(folder->c_str());
    }
    fs::create_directories(*folder, ignored);
    return fs::is_directory(*folder, ignored);
}

void Files::remove_drafts(std::string_view folder) {
    const auto path = this->path(folder, Directory::documents);
    if (!path) {
        return;
    }
    std::error_code error;
    for (fs::directory_iterator entry(*path, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (is_draft(entry->path()) && fs::is_regular_file(entry->symlink_status(ignored))) {
            ::unlink(entry->path().c_str());
        }
    }
}

std::vector<std::string> Files::entries(std::string_view folder) const {
    std::vector<std::string> names;
    const auto path = this->path(folder, Directory::documents);
    if (!path) {
        return names;
    }
    std::error_code error;
    for (fs::directory_iterator entry(*path, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (!fs::is_directory(entry->symlink_status(ignored))) {
            names.push_back(entry->path().filename());
        }
    }
    return names;
}

bool Files::can_write(std::string_view folder) {
    const auto path = this->path(folder, Directory::documents);
    const Draft draft = path ? make_draft(*path) : Draft();
    if (draft.file < 0) {
        return false;
    }
    ::close(draft.file);
    ::unlink(draft.name.c_str());
    return true;
}

}  // namespace fornelo
