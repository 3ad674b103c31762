/*
 * Prints tagged lines and dumps JSON values by recursion, one indent step deeper for each nested
 * table. The line allowance is passed by reference, so it limits the whole dump and not each table
 * separately.
 */
#include "frame/logger.h"

#include "engine/io/json.h"

namespace fornelo {
namespace {

constexpr std::string_view indent_step = "    ";

}  // namespace

void Logger::print_r(const Json& value, std::string_view prefix) const {
    // Spares the walk through the value, since plain would print nothing anyway.
    if (!enabled()) {
        return;
    }
    const std::string indent = prefix.empty() ? "" : fmt::format("{}{}", prefix, indent_step);
    if (value.is_structured()) {
        int lines_left = max_dump_lines;
        print_entries(value, indent, lines_left);
    } else {
        plain("{}{}", indent, json::to_text(value));
    }
}

void Logger::print_tagged(std::string_view text) const {
    plain("{} ({}): {}", tag_, runtime_.clock.now(), text);
}

/// Once the lines run out, the table in which they did, and each table around it, says how many of
/// its entries it left out.
void Logger::print_entries(const Json& table, const std::string& indent, int& lines_left) const {
    int position = 0;
    for (const auto& entry : table.items()) {
        // With 200 lines allowed, a flat list of 250 prints 200 entries and then "... 50 more".
        if (lines_left <= 0) {
            plain("{}... {} more", indent, table.size() - position);
            return;
        }
        ++position;
        // A null entry uses up a line although it prints nothing; closing braces and the "more"
        // lines are not counted.
        --lines_left;
        const std::string key = table.is_array() ? std::to_string(position) : entry.key();
        if (entry.value().is_structured()) {
            plain("{}[{}] => {{", indent, key);
            print_entries(entry.value(), fmt::format("{}{}", indent, indent_step), lines_left);
            plain("{}}}", indent);
        } else if (!entry.value().is_null()) {
            plain("{}[{}] => {}", indent, key, json::to_text(entry.value()));
        }
    }
}

}  // namespace fornelo
