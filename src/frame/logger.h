#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/io/json_fwd.h"
#include "engine/runtime.h"
#include "frame/settings.h"

namespace fornelo {

/// A module's debug log: `log_("loaded {} hooks", count)`. A release build prints and formats
/// nothing.
class Logger {
public:
    Logger(Runtime& runtime, const Settings& settings, std::string tag)
        : runtime_(runtime), settings_(settings), tag_(std::move(tag)) {}

    bool enabled() const { return settings_.debug; }

    /// Prints "TAG (seconds since 1970): text".
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        if (enabled()) {
            print_tagged(fmt::format(format, std::forward<Args>(args)...));
        }
    }

    /// Prints the text alone, without the tag and the time.
    template <class... Args>
    void plain(fmt::format_string<Args...> format, Args&&... args) const {
        if (enabled()) {
            runtime_.device.print(fmt::format(format, std::forward<Args>(args)...));
        }
    }

    /// Prints a value, one line an entry, each after the prefix. Lists count from 1. A large value
    /// is cut short after `max_dump_lines`, with a line that says how much was left out.
    void print_r(const Json& value, std::string_view prefix = {}) const;

    static constexpr int max_dump_lines = 200;

private:
    void print_tagged(std::string_view text) const;
    void print_entries(const Json& table, const std::string& indent, int& lines_left) const;

    Runtime& runtime_;
    const Settings& settings_;
    std::string tag_;
};

}  // namespace fornelo
