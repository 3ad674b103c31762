#include "engine/core/errors.h"

namespace fornelo {

void Errors::report(std::string message, std::string_view place) {
    // An error in the handling of an error has nowhere left to go.
    if (reporting_) {
        return;
    }
    reporting_ = true;
    guard("error handler", [&] { caught.emit({std::move(message), "in " + std::string(place)}); });
    reporting_ = false;
}

}  // namespace fornelo
