/*
 * Keeps account of the downloaded pictures and removes old ones to make room for new ones. Each
 * call of `list` takes the next number of a counter and stamps it on the pictures it names, and
 * `admit` uses these stamps to decide what may go. The map in memory is what decisions rest on;
 * the ledger file is read once, at construction, and written again after changes. The public
 * methods hold the lock throughout, so `save` must not take it.
 */
#include "engine/io/picture_shelf.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/io/json.h"

namespace fornelo {
namespace {

constexpr std::string_view ledger_file = "downloaded_pictures.json";

/// Only a picture's name can be one that the ledger gave, whatever a damaged ledger says.
bool is_picture_name(std::string_view name) {
    const std::string lower = text::lower(name);
    return lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
}

}  // namespace

PictureShelf::PictureShelf(Files& files, std::uintmax_t budget) : files_(files), budget_(budget) {
    load();
}

void PictureShelf::list(const std::vector<std::string>& files) {
    const std::scoped_lock lock(mutex_);
    // One number for the whole call: pictures listed together tie, so `admit` sees none of them as
    // older than another.
    ++listings_;
    bool stored = false;
    for (const std::string& file : files) {
        const auto [entry, added] = pictures_.try_emplace(file);
        if (added) {
            // Once a run for a picture that the ledger does not know: one stored before it was.
            entry->second.bytes = files_.size(file).value_or(0);
        }
        entry->second.listed = listings_;
        stored = stored || entry->second.bytes > 0;
    }
    // The ledger holds only the stored: the listing of others is saved with their admission.
    if (stored) {
        save();
    }
}

bool PictureShelf::admit(const std::string& file, std::uintmax_t bytes) {
    const std::scoped_lock lock(mutex_);
    const auto found = pictures_.find(file);
    // A picture that no list has named counts as listed just now, so everything from earlier
    // listings may make room for it.
    const std::uint64_t listed = found == pictures_.end() ? listings_ : found->second.listed;
    std::vector<std::pair<std::uint64_t, std::string>> older;
    std::uintmax_t kept = 0;
    std::uintmax_t total = 0;
    for (const auto& [name, picture] : pictures_) {
        // The file's own former size is left out, as the new one replaces it.
        if (name == file || picture.bytes == 0) {
            continue;
        }
        total += picture.bytes;
        if (picture.listed < listed) {
            older.emplace_back(picture.listed, name);
        } else {
            kept += picture.bytes;
        }
    }
    // The first test keeps `budget_ - bytes` from wrapping below zero. The second refuses before
    // anything is removed, when even dropping all older pictures would not do.
    if (bytes > budget_ || kept > budget_ - bytes) {
        return false;
    }
    std::ranges::sort(older);
    for (const auto& [when, name] : older) {
        // With a budget of 100, a new picture of 30 leaves 70 for the rest. If 60 are kept and
        // older ones take 20 and 15, the total of 95 falls to 75 and then 60, so both go.
        if (total <= budget_ - bytes) {
            break;
        }
        total -= pictures_[name].bytes;
        files_.remove(name);
        pictures_.erase(name);
    }
    pictures_[file] = {.bytes = bytes, .listed = listed};
    save();
    return true;
}

void PictureShelf::forget(const std::string& file) {
    const std::scoped_lock lock(mutex_);
    if (pictures_.erase(file) > 0) {
        save();
    }
}

std::uintmax_t PictureShelf::stored_bytes() const {
    const std::scoped_lock lock(mutex_);
    std::uintmax_t total = 0;
    for (const auto& [name, picture] : pictures_) {
        total += picture.bytes;
    }
    return total;
}

void PictureShelf::load() {
    const auto text = files_.read(ledger_file, Directory::documents, state_file_limit);
    const Json ledger = json::parse(text.value_or("")).value_or(Json());
    listings_ = json::to_whole<std::uint64_t>(json::member(ledger, "listings")).value_or(0);
    for (const auto& [name, entry] : json::members(json::member(ledger, "pictures"))) {
        const auto bytes = json::to_whole<std::uintmax_t>(json::member(entry, "bytes"));
        const auto listed = json::to_whole<std::uint64_t>(json::member(entry, "listed"));
        if (is_picture_name(name) && bytes && *bytes <= Files::any_size && listed) {
            // A stamp above the counter would make its picture look newer than the coming
            // listings, so it is cut to the counter.
            pictures_[name] = {.bytes = *bytes, .listed = std::min(*listed, listings_)};
        }
    }
}

void PictureShelf::save() const {
    Json pictures = Json::object();
    for (const auto& [name, picture] : pictures_) {
        if (picture.bytes > 0) {
            pictures[name] = {{"bytes", picture.bytes}, {"listed", picture.listed}};
        }
    }
    // A failed write is let pass: the map stays in force, and the next save writes the whole
    // ledger anew.
    [[maybe_unused]] const bool saved =
        files_.write(ledger_file, json::dump({{"listings", listings_}, {"pictures", pictures}}));
}

}  // namespace fornelo
