#pragma once

#include <string_view>

#include "frame/analytics.h"

namespace fornelo {

/// Where a debug build shows its errors.
class ErrorConsole {
public:
    /// The size at which to start the console.
    static constexpr double error_font_size = 6;

    virtual ~ErrorConsole() = default;

    virtual void print(std::string_view text, Color color) = 0;
};

/// Reports the exceptions that leave callbacks. A release build never shows one to the player; a
/// debug build prints them on the console, and after the first ten also opens an alert.
class ErrorHandler : private Owner {
public:
    ErrorHandler(Runtime& runtime, const Settings& settings, Analytics& analytics)
        : runtime_(runtime), settings_(settings), analytics_(analytics) {}

    /// Installs the handler, until the task is cancelled. The console, if any, must last as long.
    Task handleErrors(ErrorConsole* console = nullptr);

private:
    void on_unhandled_error(const UnhandledError& error);
    void print_on_console(const UnhandledError& error);
    void let_through(const UnhandledError& error);

    Runtime& runtime_;
    const Settings& settings_;
    Analytics& analytics_;
    ErrorConsole* console_ = nullptr;
    TaskSlot listener_;
    int counter_ = 9;  ///< Errors are swallowed until it is below 0.
};

}  // namespace fornelo
