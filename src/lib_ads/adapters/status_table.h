#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/ad_events.h"

namespace fornelo {

/// What a status word of a plugin means. `failed` is a show that broke off before it began.
enum class Status {
    loaded,
    noads,
    displayed,
    closed,
    failed,
    clicked,
    finished,
    error,
    aborted,
    cancelled
};

using StatusWords = std::map<std::string, Status>;

/// A network's words by the plugin's type of ad. What is not listed is ignored.
using StatusTable = std::map<std::string, StatusWords>;

/// The words that most networks use, with these changes.
struct WordChanges {
    StatusWords with;
    std::vector<std::string> without;
};
StatusTable::value_type interstitial_words(const std::string& displayed,
                                           const WordChanges& changes = {});
StatusTable::value_type rewarded_words(const WordChanges& changes = {});
StatusTable::value_type banner_words();

/// The name under which a result is logged, such as "rewarded_finished".
std::string log_action_of(const std::string& type, Status status);

/// What the ad library is told of it; nothing for a click.
std::optional<AdReport> report_of(const std::string& type, Status status);

}  // namespace fornelo
