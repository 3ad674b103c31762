/*
 * Reaches a folder by opening one name at a time relative to the folder already open, then works
 * relative to the last descriptor. `open` and `make` both step through `child` from a root that
 * must already exist. A step that fails leaves a closed folder, whose descriptor of -1 makes later
 * calls on its entries fail too. New content goes into a draft beside its target and is renamed
 * over it, so the names that `make_draft` gives must stay the ones that `is_draft` accepts.
 */
#include "engine/io/folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <random>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fornelo {
namespace {

// `O_DIRECTORY` fails the open for anything but a folder, so a walk needs no check of its own for
// a file in the way.
constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr mode_t folder_mode = 0755;
// A draft keeps this mode when it is renamed, so a replaced file ends up with it whatever mode the
// old one had.
constexpr mode_t file_mode = 0600;

// A draft is named with six letters or digits after the prefix, as mkostemp would.
constexpr std::string_view draft_prefix = ".draft-";
constexpr std::size_t draft_letters = 6;
constexpr std::string_view letters_and_digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int draft_attempts = 100;

// `O_NOFOLLOW` guards only the last part of a path. It covers the whole walk because each step
// opens a single name.
int follow_flag(Links links) {
    return links == Links::refuse ? O_NOFOLLOW : 0;
}

bool write_all(int file, std::string_view content) {
    while (!content.empty()) {
        // One call may take only part: of 10 bytes it may write 4, and the next turn offers the
        // other 6. An interrupted call is repeated, while a result of 0 counts as failure, so the
        // loop can't spin.
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written > 0) {
            content.remove_prefix(std::size_t(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

std::string draft_name() {
    // One generator per thread needs no lock, and the thread's id keeps threads that start at the
    // same instant apart. A name that repeats is still caught by `O_EXCL` in `make_draft`.
    thread_local std::mt19937_64 letters(
        std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::uniform_int_distribution<std::size_t> pick(0, letters_and_digits.size() - 1);
    std::string name(draft_prefix);
    for (std::size_t letter = 0; letter < draft_letters; ++letter) {
        name += letters_and_digits[pick(letters)];
    }
    return name;
}

/// An empty root is the working directory.
Descriptor open_root(const std::filesystem::path& root) {
    // Links in the root's own path are followed even under `Links::refuse`; the refusal begins
    // with the first folder below it.
    return Descriptor(::open(root.empty() ? "." : root.c_str(), folder_flags));
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        // With 5 here and 7 in `other`, this ends with 7, `other` with -1, and `old` closes 5. In
        // a walk the child is thus already open when its parent is closed.
        Descriptor old(std::exchange(descriptor_, std::exchange(other.descriptor_, -1)));
    }
    return *this;
}

Descriptor::~Descriptor() {
    close();
}

bool Descriptor::close() {
    // The field is cleared before the result is known, so a number that the system may hand out
    // again is never closed twice. Closing an empty descriptor succeeds.
    return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0;
}

Folder Folder::open(const std::filesystem::path& root, std::span<const std::string> folders,
                    Links links) {
    Folder folder(open_root(root), links);
    for (const std::string& name : folders) {
        if (!folder) {
            break;
        }
        folder = folder.child(name);
    }
    return folder;
}

Folder Folder::make(const std::filesystem::path& root, std::span<const std::string> folders) {
    Folder folder(open_root(root), Links::refuse);
    for (std::size_t at = 0; at < folders.size() && folder; ++at) {
        const std::string& name = folders[at];
        // `mkdirat` would fail on an existing link and `child` would then refuse it, so the link
        // has to go first.
        if (at + 1 == folders.size() && folder.is_link(name)) {
            folder.remove(name);
        }
        // Made by someone else meanwhile is as good.
        ::mkdirat(folder.handle_.get(), name.c_str(), folder_mode);
        // This open decides, not the result of `mkdirat`: a folder that was there passes, while a
        // file or a link in its place closes the walk.
        folder = folder.child(name);
    }
    return folder;
}

Folder Folder::child(const std::string& name) const {
    return {Descriptor(::openat(handle_.get(), name.c_str(), folder_flags | follow_flag(links_))),
            links_};
}

Descriptor Folder::open_file(const std::string& name) const {
    Descriptor file(
        ::openat(handle_.get(), name.c_str(), O_RDONLY | O_CLOEXEC | follow_flag(links_)));
    struct stat status {};
    // Opening for reading succeeds on a folder too, hence the check of the type. It asks the open
    // descriptor and not the name, so what is checked is what will be read.
    if (file && (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        return {};
    }
    return file;
}

bool Folder::has_file(const std::string& name) const {
    struct stat status {};
    const int flags = links_ == Links::refuse ? AT_SYMLINK_NOFOLLOW : 0;
    return ::fstatat(handle_.get(), name.c_str(), &status, flags) == 0 && S_ISREG(status.st_mode);
}

// Looks at the entry itself under either setting: a link to a folder is not a folder here, even
// where `child` would pass through it.
bool Folder::has_folder(const std::string& name) const {
    struct stat status {};
    return ::fstatat(handle_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(status.st_mode);
}

bool Folder::is_link(const std::string& name) const {
    struct stat status {};
    return ::fstatat(handle_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(status.st_mode);
}

std::optional<std::pair<std::string, Descriptor>> Folder::make_draft() const {
    for (int attempt = 0; attempt < draft_attempts; ++attempt) {
        std::string name = draft_name();
        Descriptor file(::openat(handle_.get(), name.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, file_mode));
        if (file) {
            return std::pair(std::move(name), std::move(file));
        }
        // Only a name already taken is worth another try; an error such as a missing permission
        // would meet the next name as well.
        if (errno != EEXIST) {
            break;
        }
    }
    return std::nullopt;
}

bool Folder::replace(const std::string& name, std::string_view content, bool flush) const {
    auto draft = make_draft();
    if (!draft) {
        return false;
    }
    auto& [draft_name, file] = *draft;
    // The content is flushed before the rename. The other way round, a power cut could leave the
    // name on a file whose bytes never reached the disk.
    const bool written = write_all(file.get(), content) && (!flush || ::fsync(file.get()) == 0);
    const bool closed = file.close();
    // The rename swaps the entry in one step and replaces a link itself, not its target. If
    // anything up to here fails, as on a full disk, the old entry is untouched and the draft is
    // removed.
    if (written && closed &&
        ::renameat(handle_.get(), draft_name.c_str(), handle_.get(), name.c_str()) == 0) {
        // A rename reaches the disk with the folder. A folder that can't be flushed still holds
        // the new file, so the write has not failed.
        if (flush) {
            ::fsync(handle_.get());
        }
        return true;
    }
    ::unlinkat(handle_.get(), draft_name.c_str(), 0);
    return false;
}

bool Folder::remove(const std::string& name) const {
    // With flags of 0 this removes files and links, but fails on a folder.
    return ::unlinkat(handle_.get(), name.c_str(), 0) == 0;
}

bool Folder::can_write() const {
    // Making a real file also finds out a full or read-only disk, which permission bits would not
    // show.
    const auto draft = make_draft();
    if (draft) {
        ::unlinkat(handle_.get(), draft->first.c_str(), 0);
    }
    return bool(draft);
}

std::vector<Folder::Entry> Folder::entries() const {
    std::vector<Entry> entries;
    // `closedir` closes the descriptor that the listing was given, so it gets a copy and the
    // folder stays open. A failure here looks like an empty folder to the caller.
    DIR* listing = ::fdopendir(::dup(handle_.get()));
    if (listing == nullptr) {
        return entries;
    }
    // The copy shares the place in the listing with the folder's own descriptor.
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        struct stat status {};
        // An entry removed since it was listed fails the `fstatat` and is left out. A link is
        // kept, with both flags false.
        if (name == "." || name == ".." ||
            ::fstatat(handle_.get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        entries.push_back({.name = std::string(name),
                           .folder = S_ISDIR(status.st_mode),
                           .file = S_ISREG(status.st_mode)});
    }
    ::closedir(listing);
    return entries;
}

bool Folder::is_draft(std::string_view name) {
    // `isalnum` is undefined for negative values, which a plain `char` can have; the unsigned
    // parameter prevents them.
    const auto is_letter_or_digit = [](unsigned char letter) { return std::isalnum(letter); };
    return name.size() == draft_prefix.size() + draft_letters && name.starts_with(draft_prefix) &&
           std::ranges::all_of(name.substr(draft_prefix.size()), is_letter_or_digit);
}

}  // namespace fornelo
