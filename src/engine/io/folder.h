#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fornelo {

/// An open file descriptor, closed with it.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int get() const { return descriptor_; }
    /// Closes it now: false when that failed, which may mean that a write was lost.
    bool close();
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

/// Whether a walk may pass through links.
enum class Links { follow, refuse };

/// A folder held open. What is done in it is done in that folder, whatever becomes of the names
/// that led to it meanwhile, and a name given to it is one entry of it, never a path. Under
/// `Links::refuse` no link is followed: neither a folder on the way nor the entry itself.
class Folder {
public:
    /// Closed.
    Folder() = default;

    /// Walks from `root` through these folders. Closed when one of them is missing, is not a
    /// folder, or is a link that may not be followed.
    static Folder open(const std::filesystem::path& root, std::span<const std::string> folders,
                       Links links);

    /// The same, making the folders that are missing. A link in place of the last is replaced by
    /// a folder; one on the way closes the walk.
    static Folder make(const std::filesystem::path& root, std::span<const std::string> folders);

    explicit operator bool() const { return bool(handle_); }

    /// A file of it open for reading, or none when it is missing or no file.
    Descriptor open_file(const std::string& name) const;

    bool has_file(const std::string& name) const;
    bool is_link(const std::string& name) const;
    bool has_folder(const std::string& name) const;

    /// Replaces the entry with a file of this content: it is afterwards the old or the new one.
    /// With `flush`, the new one outlasts a power cut once this returns true.
    bool replace(const std::string& name, std::string_view content, bool flush) const;

    bool remove(const std::string& name) const;

    /// Whether a new file could be made in it now.
    bool can_write() const;

    struct Entry {
        std::string name;
        bool folder = false;
        bool file = false;  ///< A regular file, not a link.
    };
    std::vector<Entry> entries() const;

    /// Whether a name is one that `replace` gives its drafts.
    static bool is_draft(std::string_view name);

private:
    Folder(Descriptor handle, Links links) : handle_(std::move(handle)), links_(links) {}

    Folder child(const std::string& name) const;
    /// A new, empty file with a name of its own, open for writing.
    std::optional<std::pair<std::string, Descriptor>> make_draft() const;

    Descriptor handle_;
    Links links_ = Links::refuse;
};

}  // namespace fornelo
