/*
 * Reads, writes and lists files by name beneath three root directories, with changes waiting in
 * saves_ before they reach the disk. A name is split into parts that cannot climb out of its root
 * and joined again into a key, and place opens the folder in which that key lies. Lookups ask
 * saves_ first and turn to the disk when no change is waiting. write and remove check the disk and
 * queue a change; apply carries one out.
 */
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
    // A zero byte would cut the name short in system calls, and a name with a root, such as "/a",
    // would replace the directory it is joined to.
    if (name.empty() || name.find('\0') != name.npos || path.has_root_path()) {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    for (const fs::path& part : path) {
        // Refused even where the name would end up inside, as in "a/../b".
        if (part == "..") {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    // May be empty: "." names the directory itself. Callers that need a file check for that.
    return parts;
}

/// Up to so many bytes from this place on: fewer where the file ends sooner.
std::string read_at(int file, std::uintmax_t from, std::size_t length) {
    std::string part(length, '\0');
    std::size_t filled = 0;
    while (filled < length) {
        // pread may return less than was asked, so the loop goes on from what is filled. An
        // interrupted call is repeated; the end of the file or another error ends the loop with
        // what has come.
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

// Asks the open descriptor and not the name, so the size belongs to the very file that is then
// read.
std::optional<std::uintmax_t> size_of(const Descriptor& file) {
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) {
        return std::nullopt;
    }
    return std::uintmax_t(status.st_size);
}

}  // namespace

// Different spellings share one key: "a//b" and "./a/b" both become "a/b", so a waiting change is
// found under either. There is no key for the directory itself.
std::optional<Saves::Key> Files::key_of(std::string_view name, Directory directory) {
    const auto parts = parts_of(name);
    if (!parts || parts->empty()) {
        return std::nullopt;
    }
    Saves::Key key{.directory = directory};
    for (const std::string& part : *parts) {
        key.name += key.name.empty() ? part : "/" + part;
    }
    return key;
}

std::optional<Files::Place> Files::place(const Saves::Key& key) const {
    const auto parts = parts_of(key.name);
    if (!parts || parts->empty()) {
        return std::nullopt;
    }
    // Resources may be reached through symbolic links; in the writable directories a link could
    // lead outside the root.
    const Links links = key.directory == Directory::resources ? Links::follow : Links::refuse;
    // The last part is the file and the ones before it are folders: "a/b/c.txt" opens a/b and
    // keeps c.txt as the name.
    Folder folder =
        Folder::open(root(key.directory), std::span(*parts).first(parts->size() - 1), links);
    if (!folder) {
        return std::nullopt;
    }
    return Place{std::move(folder), parts->back()};
}

std::optional<Files::Place> Files::place(std::string_view name, Directory directory) const {
    const auto key = key_of(name, directory);
    return key ? place(*key) : std::nullopt;
}

// Always looks in documents; "." has no parts and gives the documents folder itself. A refused
// name gives an empty Folder, which tests as false.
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
    const auto key = key_of(name, directory);
    // For a resource the path is only put together. Elsewhere the folder must open and the last
    // part must not be a link, since whoever uses the path would follow it; the file itself need
    // not exist.
    const auto entry = key && directory != Directory::resources ? place(*key) : std::nullopt;
    if (!key ||
        (directory != Directory::resources && (!entry || entry->folder.is_link(entry->name)))) {
        return std::nullopt;
    }
    return root(directory) / key->name;
}

bool Files::exists(std::string_view name, Directory directory) const {
    const auto key = key_of(name, directory);
    // There are two layers here: the outer optional tells whether a change is waiting, the inner
    // one whether that change is content or a removal. A file whose removal is waiting thus counts
    // as gone while it is still on the disk.
    if (const auto pending = key ? saves_.find(*key) : std::nullopt) {
        return pending->has_value();
    }
    const auto entry = key ? place(*key) : std::nullopt;
    return entry && entry->folder.has_file(entry->name);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory,
                                       std::uintmax_t max_size) const {
    const auto key = key_of(name, directory);
    if (auto pending = key ? saves_.find(*key) : std::nullopt) {
        // A waiting removal and content above the limit both read as no file, just as they would
        // from the disk.
        return *pending && (*pending)->size() <= max_size ? std::move(*pending) : std::nullopt;
    }
    const auto entry = key ? place(*key) : std::nullopt;
    const Descriptor file = entry ? entry->folder.open_file(entry->name) : Descriptor();
    const auto size = size_of(file);
    if (!size || *size > max_size) {
        return std::nullopt;
    }
    // If the file shrinks after its size was taken, the result is shorter, not padded with zeros.
    return read_at(file.get(), 0, std::size_t(*size));
}

std::optional<std::uintmax_t> Files::size(std::string_view name, Directory directory) const {
    const auto key = key_of(name, directory);
    if (const auto pending = key ? saves_.find(*key) : std::nullopt) {
        return *pending ? std::optional<std::uintmax_t>((*pending)->size()) : std::nullopt;
    }
    const auto entry = key ? place(*key) : std::nullopt;
    return size_of(entry ? entry->folder.open_file(entry->name) : Descriptor());
}

bool Files::write(std::string_view name, std::string_view content, Directory directory) {
    auto key = directory == Directory::resources ? std::nullopt : key_of(name, directory);
    const auto entry = key ? place(*key) : std::nullopt;
    // The folder must exist already, since place does not create it, and a folder of the same name
    // blocks the write. may_write is asked last and gets the name as the caller spelt it.
    if (!entry || entry->folder.has_folder(entry->name) || (may_write && !may_write(name))) {
        return false;
    }
    // A true result means that the change is queued. Reads see it from now on, before it is on the
    // disk.
    saves_.put(std::move(*key), std::string(content));
    return true;
}

std::optional<Files::Ends> Files::read_ends(std::string_view name, Directory directory,
                                            std::size_t start_length,
                                            std::size_t end_length) const {
    const auto key = key_of(name, directory);
    if (const auto pending = key ? saves_.find(*key) : std::nullopt) {
        if (!*pending) {
            return std::nullopt;
        }
        const std::string_view content = **pending;
        // Short content is not an error, and the two ends may overlap: of "abcde" with lengths 4
        // and 4, the start is "abcd" and the end "bcde".
        const std::size_t end = std::min(end_length, content.size());
        return Ends{.start = std::string(content.substr(0, start_length)),
                    .end = std::string(content.substr(content.size() - end))};
    }
    const auto entry = key ? place(*key) : std::nullopt;
    const Descriptor file = entry ? entry->folder.open_file(entry->name) : Descriptor();
    const auto size = size_of(file);
    if (!size) {
        return std::nullopt;
    }
    const auto start = std::size_t(std::min<std::uintmax_t>(start_length, *size));
    // Limited to the size, so the subtraction for the offset cannot wrap below zero.
    const auto end = std::size_t(std::min<std::uintmax_t>(end_length, *size));
    return Ends{.start = read_at(file.get(), 0, start),
                .end = read_at(file.get(), *size - end, end)};
}

bool Files::remove(std::string_view name, Directory directory) {
    auto key = directory == Directory::resources ? std::nullopt : key_of(name, directory);
    if (!key) {
        return false;
    }
    const auto pending = saves_.find(*key);
    // A waiting change decides alone, so removing the same file twice gives false the second time.
    // On the disk a link counts too and is removed by its own name, whatever it points to.
    const auto entry = pending ? std::nullopt : place(*key);
    const bool there = pending ? pending->has_value()
                               : entry && (entry->folder.has_file(entry->name) ||
                                           entry->folder.is_link(entry->name));
    if (there) {
        saves_.put(std::move(*key), std::nullopt);
    }
    return there;
}

bool Files::has_folder(std::string_view name) const {
    return bool(folder(name));
}

bool Files::make_folder(std::string_view name) {
    const auto parts = parts_of(name);
    if (!parts) {
        return false;
    }
    // A file written or removed in the folder's place must be on the disk first: a rare case,
    // which is worth a wait for the disk.
    std::string folder;
    // For "a/b/c" this looks for changes to "a", "a/b" and "a/b/c", as a file at any of them would
    // stand in the way. One flush serves for the whole queue, hence the break.
    for (const std::string& part : *parts) {
        folder += folder.empty() ? part : "/" + part;
        if (saves_.find({.name = folder})) {
            saves_.flush();
            break;
        }
    }
    return bool(Folder::make(roots_.documents, *parts));
}

void Files::remove_drafts(std::string_view name) {
    const auto parts = parts_of(name);
    if (parts) {
        auto key = key_of(name, Directory::documents);
        // The name "." has parts but no key, so it is put in by hand; folder later opens it as
        // documents itself. The drafts mark tells apply to clean a folder instead of removing a
        // file.
        saves_.put({.name = key ? std::move(key->name) : ".", .drafts = true}, std::nullopt);
    }
}

void Files::remove_drafts_now(const std::string& name) {
    const Folder drafts = folder(name);
    if (!drafts) {
        return;
    }
    for (const Folder::Entry& entry : drafts.entries()) {
        // Subfolders and finished files stay, and the cleaning does not go deeper than this
        // folder.
        if (entry.file && Folder::is_draft(entry.name)) {
            drafts.remove(entry.name);
        }
    }
}

std::vector<std::string> Files::entries(std::string_view name) const {
    std::vector<std::string> names;
    const Folder listed = folder(name);
    if (!listed) {
        return names;
    }
    for (Folder::Entry& entry : listed.entries()) {
        // Leaves out folders but keeps whatever else the folder holds.
        if (!entry.folder) {
            names.push_back(std::move(entry.name));
        }
    }
    const auto key = key_of(name, Directory::documents);
    for (const auto& [pending, removed] :
         saves_.in_folder(Directory::documents, key ? key->name : "")) {
        // Brings the disk's list in line with the queue: a waiting removal strikes its name out, a
        // waiting new file is added, and an overwritten file stays listed once.
        const auto found = std::ranges::find(names, pending);
        if (removed && found != names.end()) {
            names.erase(found);
        } else if (!removed && found == names.end()) {
            names.push_back(pending);
        }
    }
    return names;
}

bool Files::can_write(std::string_view name) {
    const Folder target = folder(name);
    return target && target.can_write();
}

void Files::apply(const Saves::Key& key, const Saves::Change& change) {
    if (key.drafts) {
        remove_drafts_now(key.name);
        return;
    }
    // The place is looked up anew, because folders may have changed since the change was queued.
    // If the folder can no longer be opened, the change is dropped.
    const auto entry = place(key);
    if (!entry) {
        return;
    }
    if (change) {
        entry->folder.replace(entry->name, *change, key.directory == Directory::documents);
    } else {
        entry->folder.remove(entry->name);
    }
}

}  // namespace fornelo
