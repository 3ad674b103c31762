/*
 * Defines the lifecycle and key events with their text forms. SystemEvent carries the static name
 * that EventBus::dispatch reads, while KeyEvent has none and so cannot go through it.
 */
#pragma once

#include <string>
#include <string_view>

namespace fornelo {

/// The app's lifecycle, dispatched on the event bus.
struct SystemEvent {
    static constexpr std::string_view name = "system";
    enum class Type { applicationStart, applicationExit, applicationSuspend, applicationResume };

    Type type;
};

constexpr std::string_view to_string(SystemEvent::Type type) {
    constexpr std::string_view names[] = {"applicationStart", "applicationExit",
                                          "applicationSuspend", "applicationResume"};
    // The value is the index, so the names must keep the order of the enumerators:
    // applicationSuspend is 2 and picks the third.
    return names[static_cast<int>(type)];
}

struct KeyEvent {
    enum class Phase { down, up };

    Phase phase;
    std::string keyName;  ///< "back", "q", ...
};

constexpr std::string_view to_string(KeyEvent::Phase phase) {
    return phase == KeyEvent::Phase::down ? "down" : "up";
}

}  // namespace fornelo
