#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/files.h"

namespace fornelo {

/// The downloaded pictures of the documents directory together, within a budget of bytes on the
/// disk. Each is listed whenever a list that names it is stored, fetched or shown; within the
/// budget, the least recently listed go first. Its ledger, a file of the documents directory,
/// keeps the order and the sizes across runs, so that no one asks the disk for them: a size comes
/// from the download itself, or once from the files for a picture stored before the ledger was.
/// The order is that of the listings, counted, so that a run with the same lists repeats it.
///
/// It may be used from any thread: a list is told on the frame, a download admitted on the worker.
class PictureShelf {
public:
    static constexpr std::uintmax_t default_budget = 32 << 20;

    explicit PictureShelf(Files& files, std::uintmax_t budget = default_budget);
    PictureShelf(const PictureShelf&) = delete;
    PictureShelf& operator=(const PictureShelf&) = delete;

    /// A list names these pictures now, in the documents directory: they are the most recently
    /// listed, and none of them makes room for another of them.
    void list(const std::vector<std::string>& files);

    /// Whether a picture of so many bytes may be stored under that name. It may when it fits
    /// beside the others once those listed before it have gone, the least recently listed first:
    /// those are removed then, and it is counted. Otherwise nothing changes.
    bool admit(const std::string& file, std::uintmax_t bytes);

    /// The picture has been removed by its list's owner.
    void forget(const std::string& file);

    /// What the stored pictures take together, as far as the ledger knows.
    std::uintmax_t stored_bytes() const;

private:
    struct Picture {
        std::uintmax_t bytes = 0;  ///< None when it is listed but not stored.
        std::uint64_t listed = 0;  ///< The listing that last named it.
    };

    void load();
    /// Under the lock.
    void save() const;

    Files& files_;
    const std::uintmax_t budget_;
    mutable std::mutex mutex_;
    std::uint64_t listings_ = 0;
    std::map<std::string, Picture> pictures_;
};

}  // namespace fornelo
