#pragma once

#include "toolkit/gate/gate_dialog.h"

namespace fornelo {

/// Stands in front of the ways out of the app, where the build settings switch it on.
class ParentalGate : private Owner {
public:
    /// Seeds the game's shared generators with the time.
    ParentalGate(const Frame& frame, Group& stage);

    /// With the gate off, success is called at once. While a gate is open, the request is dropped.
    /// The callbacks are dropped when the caller has ended by then.
    void show_dialog(const Owner& caller, GateOptions options);

    /// Passes the gate, then asks whether to open the privacy page: this one, or else the maker's.
    void offer_privacy_policy(std::optional<std::string> url = std::nullopt);

private:
    const Frame& frame_;
    Group& stage_;
    const bool parental_gate_on_;
    Handle<GateDialog> open_gate_;
};

}  // namespace fornelo
