#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/json_fwd.h"
#include "engine/time/timeline.h"

namespace fornelo {

/// The privacy notice as the server wants it.
struct NoticeConfig {
    /// The server's word for a user who needs no notice.
    bool is_outside_eu() const { return lines.size() == 1 && lines[0] == "e"; }

    std::vector<std::string> lines;
    Millis close_time = 0;  ///< 0 keeps it until it is closed.
    double y_offset = 0;
    std::optional<std::string> privacy_url;  ///< Always a web address.
    bool notify = false;                     ///< Whether the server hears of opening and closing.
};

/// Nothing for a reply without a text. A number or any other value is shown as its text.
std::optional<NoticeConfig> read_notice_config(const Json& reply);

}  // namespace fornelo
