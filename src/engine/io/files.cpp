#include "engine/io/files.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace fornelo {

namespace fs = std::filesystem;

namespace {

/// The parts of a name that stays inside its directory, "." and empty ones aside; none for a name
/// that would leave it.
std::optional<std::vector<std::string>> parts_of(std::string_view name) {
    const fs::path path(name);
    if (name.empty() || name.find('\0') != name.npos || path.has_root_path()) {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    for (const fs::path& part : path) {
        if (part == "..") {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    return parts;
}

/// Shortens the content to what the file had.
void read_all(int file, std::string& content) {
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t got = ::read(file, content.data() + filled, content.size() - filled);
        if (got > 0) {
            filled += std::size_t(got);
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    content.resize(filled);
}

std::string read_at(int file, std::uintmax_t from, std::size_t length) {
    std::string part(length, '\0');
    std::size_t filled = 0;
    while (filled < length) {
        const ssize_t got =
            ::pread(file, part.data() + filled, length - filled, off_t(from + filled));
        if (got > 0) {
            filled += std::size_t(got);
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    part.resize(filled);
    return part;
}

std::optional<std::uintmax_t> size_of(const Descriptor& file) {
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) {
        return std::nullopt;
    }
    return std::uintmax_t(status.st_size);
}

}  // namespace

std::optional<Files::Place> Files::place(std::string_view name, Directory directory) const {
    auto parts = parts_of(name);
    if (!parts || parts->empty()) {
        return std::nullopt;
    }
    std::string last = std::move(parts->back());
    parts->pop_back();
    Folder folder = Folder::open(root(directory), *parts,
                                 directory == Directory::resources ? Links::follow : Links::refuse);
    if (!folder) {
        return std::nullopt;
    }
    return Place{std::move(folder), std::move(last)};
}

Folder Files::folder(std::string_view name) const {
    const auto parts = parts_of(name);
    return parts ? Folder::open(roots_.documents, *parts, Links::refuse) : Folder();
}

const fs::path& Files::root(Directory directory) const {
    switch (directory) {
        case Directory::documents:
            return roots_.documents;
        case Directory::temporary:
            return roots_.temporary;
        case Directory::resources:
            break;
    }
    return roots_.resources;
}

std::optional<fs::path> Files::path(std::string_view name, Directory directory) const {
    const auto entry = place(name, directory);
    if (!entry || (directory != Directory::resources && entry->folder.is_link(entry->name))) {
        return std::nullopt;
    }
    // Without a final "/", which would follow a link.
    const fs::path file = root(directory) / name;
    return file.has_filename() ? file : file.parent_path();
}

bool Files::exists(std::string_view name, Directory directory) const {
    const auto entry = place(name, directory);
    return entry && entry->folder.has_file(entry->name);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory,
                                       std::uintmax_t max_size) const {
    const auto entry = place(name, directory);
    const Descriptor file = entry ? entry->folder.open_file(entry->name) : Descriptor();
    const auto size = size_of(file);
    if (!size || *size > max_size) {
        return std::nullopt;
    }
    std::string content(*size, '\0');
    read_all(file.get(), content);
    return content;
}

bool Files::write(std::string_view name, std::string_view content, Directory directory) {
    const auto entry = directory == Directory::resources ? std::nullopt : place(name, directory);
    return entry && (!may_write || may_write(name)) &&
           entry->folder.replace(entry->name, content, directory == Directory::documents);
}

std::optional<Files::Ends> Files::read_ends(std::string_view name, Directory directory,
                                            std::size_t start_length,
                                            std::size_t end_length) const {
    const auto entry = place(name, directory);
    const Descriptor file = entry ? entry->folder.open_file(entry->name) : Descriptor();
    const auto size = size_of(file);
    if (!size) {
        return std::nullopt;
    }
    const std::size_t end = std::size_t(std::min<std::uintmax_t>(end_length, *size));
    return Ends{
        .start = read_at(file.get(), 0, std::size_t(std::min<std::uintmax_t>(start_length, *size))),
        .end = read_at(file.get(), *size - end, end)};
}

bool Files::remove(std::string_view name, Directory directory) {
    const auto entry = directory == Directory::resources ? std::nullopt : place(name, directory);
    return entry && entry->folder.remove(entry->name);
}

bool Files::has_folder(std::string_view name) const {
    return bool(folder(name));
}

bool Files::make_folder(std::string_view name) {
    const auto parts = parts_of(name);
    return parts && Folder::make(roots_.documents, *parts);
}

void Files::remove_drafts(std::string_view name) {
    const Folder drafts = folder(name);
    if (!drafts) {
        return;
    }
    for (const Folder::Entry& entry : drafts.entries()) {
        if (entry.file && Folder::is_draft(entry.name)) {
            drafts.remove(entry.name);
        }
    }
}

std::vector<std::string> Files::entries(std::string_view name) const {
    std::vector<std::string> names;
    const Folder listed = folder(name);
    if (listed) {
        for (Folder::Entry& entry : listed.entries()) {
            if (!entry.folder) {
                names.push_back(std::move(entry.name));
            }
        }
    }
    return names;
}

bool Files::can_write(std::string_view name) {
    const Folder target = folder(name);
    return target && target.can_write();
}

}  // namespace fornelo
