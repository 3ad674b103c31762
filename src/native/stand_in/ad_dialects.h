#pragma once

#include <string>
#include <vector>

namespace fornelo {

/// The words in which one ad network reports.
struct AdDialect {
    std::string provider;
    std::string event;  ///< Empty for a network that reports to a listener.
    std::string opened = "opened";
    std::string closed = "closed";
    std::string no_fill = "noads";
    std::string video_opened = "show_video_started";
    std::vector<std::string> video_ends{"show_video_finished"};

    /// It loads by itself, and its calls name the type of ad.
    bool caches = false;

    /// It holds an ad for each unit, and its events name the unit.
    bool names_units = false;
};

/// Null for a key that is no network.
const AdDialect* dialect_of(const std::string& provider);

}  // namespace fornelo
