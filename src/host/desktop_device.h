#pragma once

#include "engine/core/signal.h"
#include "engine/ports/clock.h"
#include "engine/ports/device.h"

namespace fornelo {

class SystemClock : public Clock {
public:
    Seconds now() const override;
};

/// The desktop, posing as the device that the launch options name. Its log is standard output.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(DeviceInfo info) : info_(std::move(info)) {}

    const DeviceInfo& info() const override { return info_; }
    void print(std::string_view line) override;
    void open_url(const std::string& url) override;
    void request_exit() override { exit_requested_ = true; }

    // A window has no system bars to hide.
    void hide_status_bar() override {}
    void set_system_ui_visibility(std::string_view) override {}

    /// Told every line of the log.
    Signal<std::string_view> printed;

    bool exit_requested() const { return exit_requested_; }

    /// Only web and mail addresses go to the system: others could start any program.
    static bool may_open(std::string_view url);

private:
    DeviceInfo info_;
    bool exit_requested_ = false;
};

}  // namespace fornelo
