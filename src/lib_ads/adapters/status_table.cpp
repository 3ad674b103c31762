/*
 * Builds the tables that give a plugin's words their `Status`, and turns a status into a log name
 * or a report. The table builders share changed(), which joins the words of one type, the common
 * words and a network's changes. The two conversions do not consult the tables, so a new status
 * has to be handled in both of them.
 */
#include "lib_ads/adapters/status_table.h"

namespace fornelo {
namespace {

using enum Status;

// Inserting into a map keeps an entry that is already there, so a word gets a new meaning only if
// it is in `without` as well as in `with`. Erasing therefore comes between the two inserts.
StatusWords changed(StatusWords words, const WordChanges& changes) {
    words.insert({{"loaded", loaded}, {"noads", noads}, {"clicked", clicked}});
    for (const std::string& word : changes.without) {
        words.erase(word);
    }
    words.insert(changes.with.begin(), changes.with.end());
    return words;
}

}  // namespace

StatusTable::value_type interstitial_words(const std::string& displayed_word,
                                           const WordChanges& changes) {
    return {"interstitial", changed({{displayed_word, displayed}, {"closed", closed}}, changes)};
}

StatusTable::value_type rewarded_words(const WordChanges& changes) {
    return {"rewardedVideo", changed({{"show_video_started", displayed},
                                      {"show_video_finished", finished},
                                      {"show_video_error", error},
                                      {"show_video_aborted", aborted}},
                                     changes)};
}

StatusTable::value_type banner_words() {
    return {"banner", changed({}, {})};
}

std::string log_action_of(const std::string& type, Status status) {
    // Indexed by the value of `Status`, so the order must match the enum. `failed` (4) and `error`
    // (7) share the name "error".
    constexpr const char* names[] = {"loaded",  "noads",    "displayed", "closed",  "error",
                                     "clicked", "finished", "error",     "aborted", "cancelled"};
    const std::string kind = type == "rewardedVideo" ? "rewarded"
                             : type == "panelView"   ? "panel"
                                                     : type;
    return kind + "_" + names[static_cast<int>(status)];
}

std::optional<AdReport> report_of(const std::string& type, Status status) {
    switch (status) {
        case loaded:
        case noads:
            // A banner's answer counts as the result of a show, that of other types as the result
            // of a preload.
            return AdReport{type == "banner" ? AdAction::show : AdAction::preload,
                            status == loaded};
        case displayed:
            return AdReport{AdAction::displayed};
        case closed:
        case failed:
            return AdReport{AdAction::closed};
        case finished:
        case error:
        case aborted:
        case cancelled:
            return AdReport{AdAction::playback_ended, status == finished};
        case clicked:
            break;
    }
    return std::nullopt;
}

}  // namespace fornelo
