/*
 * Answers each attribution call with one warning line on the device and drops the arguments.
 */
#pragma once

#include <fmt/format.h>

#include "engine/ports/device.h"
#include "native/singular.h"

namespace fornelo {

/// What attribution talks to in the simulator: every operation only prints a warning.
class SimulatorSingular : public Singular {
public:
    explicit SimulatorSingular(Device& device) : device_(device) {}

    void SetDebugMode(bool) override { warn("SetDebugMode"); }
    void init(const Options&) override { warn("init"); }
    void set_limit_data_sharing(bool) override { warn("set_limit_data_sharing"); }

    bool get_limit_data_sharing() override {
        warn("get_limit_data_sharing");
        // A fixed answer: what set_limit_data_sharing was given is not kept, so it can't be read
        // back here.
        return false;
    }

    void log_event(const std::string&, const std::optional<std::string>&) override {
        warn("log_event");
    }

private:
    void warn(std::string_view operation) {
        device_.print(fmt::format("WARNING: Singular.{} not available on simulator", operation));
    }

    // Held by reference, so the device has to outlive this object.
    Device& device_;
};

}  // namespace fornelo
