#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/folder.h"
#include "engine/io/saves.h"

namespace fornelo {

/// Bytes. No file that the game writes of its own state comes near it, so a larger one is damaged,
/// and reading it would hold up a frame.
inline constexpr std::uintmax_t state_file_limit = 1 << 20;

/// The app's three directories. A name may have folder parts but can't leave its directory: one
/// that tries is treated as a file that does not exist and can't be made. Nor does any name of the
/// documents or temporary directory pass through a link in it: a linked entry is damaged, so it
/// is not read, and a write or a new folder replaces the link itself. Each call walks to its
/// folder once and then acts on what it opened, so that a folder swapped for a link meanwhile
/// leads nowhere else, and a file replaced meanwhile is read whole, old or new. Nothing here
/// throws.
///
/// Writes and removals are done behind the caller, on a thread of their own, so that no caller
/// waits for the disk: what is asked of an entry is done in order, and a read sees the latest
/// content asked for, whether or not it is yet on the disk. `flush` waits for all of it.
/// It may be used from any thread, but `may_write` is set only while the workers are idle.
class Files {
public:
    struct Roots {
        std::filesystem::path documents;
        std::filesystem::path temporary;
        std::filesystem::path resources;
    };

    /// Bytes: the bound of `read` where the caller names none.
    static constexpr std::uintmax_t any_size = 256 << 20;

    explicit Files(Roots roots) : roots_(std::move(roots)) {}
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    /// Writes what is pending.
    ~Files() = default;

    /// The entry's place on the disk, where it is reached without a link.
    std::optional<std::filesystem::path> path(std::string_view name, Directory directory) const;
    bool exists(std::string_view name, Directory directory = Directory::documents) const;

    /// Absent when the file is missing or larger than `max_size` bytes.
    std::optional<std::string> read(std::string_view name,
                                    Directory directory = Directory::documents,
                                    std::uintmax_t max_size = any_size) const;

    /// Replaces the file as a whole, soon: whatever happens, it is afterwards the old or the new
    /// one. False when it can't be written: a name that leaves its directory, a folder that is
    /// missing or in the way. A disk that turns out to be full keeps the old file. Once `flush`
    /// returns, a new file of the documents directory outlasts a power cut; one of the temporary
    /// directory, which the system may empty, is never flushed.
    [[nodiscard]] bool write(std::string_view name, std::string_view content,
                             Directory directory = Directory::documents);

    /// Bytes; absent when the file is missing. Like a read, it sees the content asked for last.
    std::optional<std::uintmax_t> size(std::string_view name,
                                       Directory directory = Directory::documents) const;

    /// The first and the last bytes of a file, without reading what lies between.
    struct Ends {
        std::string start;
        std::string end;
    };

    /// Up to so many bytes from each end of the file: all of a shorter one in each. Absent when
    /// the file is missing.
    std::optional<Ends> read_ends(std::string_view name, Directory directory,
                                  std::size_t start_length, std::size_t end_length) const;

    /// Soon, like a write: true when there was an entry to remove.
    bool remove(std::string_view name, Directory directory = Directory::documents);

    /// Whether the documents directory has this folder; "." is the directory itself.
    bool has_folder(std::string_view name) const;

    /// Makes a folder in the documents directory; true when it is there afterwards.
    bool make_folder(std::string_view name);

    /// Removes from this folder of the documents directory the drafts that writes cut short by a
    /// kill left there, soon, in turn with the writes. Only files named as `write` names its
    /// drafts are touched.
    void remove_drafts(std::string_view folder);

    /// The names of the files and links in this folder of the documents directory, folders aside.
    std::vector<std::string> entries(std::string_view folder) const;

    /// Whether a file can be made in this folder of the documents directory.
    bool can_write(std::string_view folder);

    /// Blocks until all that was written and removed so far is on the disk, and flushed.
    void flush() { saves_.flush(); }

    /// When set, it is asked on each write, and false fails the write at once.
    std::function<bool(std::string_view name)> may_write;

private:
    /// An entry: the folder that holds it, and its name in that folder.
    struct Place {
        Folder folder;
        std::string name;
    };

    /// None when the name leaves its directory or has no part of its own.
    static std::optional<Saves::Key> key_of(std::string_view name, Directory directory);
    /// None when the key's folder can't be reached.
    std::optional<Place> place(const Saves::Key& key) const;
    std::optional<Place> place(std::string_view name, Directory directory) const;
    /// A folder of the documents directory; closed when it can't be reached.
    Folder folder(std::string_view name) const;
    const std::filesystem::path& root(Directory directory) const;
    /// On the thread of the saves.
    void apply(const Saves::Key& key, const Saves::Change& change);
    void remove_drafts_now(const std::string& folder);

    Roots roots_;
    Saves saves_{
        [this](const Saves::Key& key, const Saves::Change& change) { apply(key, change); }};
};

}  // namespace fornelo
