#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace fornelo {

/// An exception that left a callback.
struct UnhandledError {
    static constexpr std::string_view name = "unhandledError";

    std::string message;
    std::string place;  ///< The kind of callback that it left: "in scene enter".
};

/// Keeps the loop going whatever a callback throws.
class Errors {
public:
    /// Runs the callback; what it throws goes to `caught`. `place` names the kind of callback.
    template <class Function>
    void guard(std::string_view place, Function&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            report(error.what(), place);
        } catch (...) {
            report("unknown exception", place);
        }
    }

    Signal<const UnhandledError&> caught;

    /// A bundled image, sound or font could not be loaded. The game goes on without it.
    Signal<const std::string&> missing_asset;

    /// A caller's slip that did no harm, for a debug build to print.
    Signal<const std::string&> warning;

private:
    void report(std::string message, std::string_view place);

    bool reporting_ = false;
};

}  // namespace fornelo
