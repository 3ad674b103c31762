#include "frame/error_handler.h"

namespace fornelo {

Task ErrorHandler::handleErrors(ErrorConsole* console) {
    console_ = console;
    listener_ = runtime_.errors.caught.listen(
        *this, [this](const UnhandledError& error) { on_unhandled_error(error); });
    return listener_;
}

// The report's second field is named for a stack trace; the place is all that there is to send.
void ErrorHandler::on_unhandled_error(const UnhandledError& error) {
    analytics_.logEvent("errors", "errorMessage: " + error.message, "stackTrace: " + error.place);
    if (!settings_.debug) {
        return;
    }
    if (console_) {
        print_on_console(error);
    }
    if (counter_ >= 0) {
        --counter_;
    } else {
        let_through(error);
    }
}

void ErrorHandler::print_on_console(const UnhandledError& error) {
    constexpr Color red{1, 0, 0};
    const std::string header_rule(43, '-');
    const std::string closing_rule(63, '-');
    console_->print(fmt::format("-- RUNTIME ERROR ( {} ) {}", counter_, header_rule), red);
    console_->print(error.message, red);
    console_->print(error.place, red);
    console_->print(closing_rule, red);
}

void ErrorHandler::let_through(const UnhandledError& error) {
    runtime_.device.print(fmt::format("Runtime error: {} ({})", error.message, error.place));

    // An error that comes every frame must not queue up alerts without end.
    if (!runtime_.alerts.current()) {
        runtime_.alerts.show(*this, {.title = "Runtime error",
                                     .message = error.message + "\n" + error.place,
                                     .buttons = {"OK"}});
    }
}

}  // namespace fornelo
