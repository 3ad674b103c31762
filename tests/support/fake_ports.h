#pragma once

#include <string>
#include <vector>

#include "engine/ports/audio_output.h"
#include "engine/ports/clock.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "host/silent_output.h"

namespace fornelo {

/// A wall clock that moves only when it is told to.
class VirtualClock : public Clock {
public:
    static constexpr Seconds default_epoch = 1'800'000'000;

    VirtualClock() = default;
    explicit VirtualClock(Seconds epoch) : epoch_(epoch) {}

    Seconds now() const override { return epoch_ + static_cast<Seconds>(elapsed_ / 1000 + 1e-6); }
    void advance(Millis time) { elapsed_ += time; }
    void skip(Seconds time) { epoch_ += time; }

private:
    Seconds epoch_ = default_epoch;
    Millis elapsed_ = 0;
};

/// A device that only takes notes.
class FakeDevice : public Device {
public:
    explicit FakeDevice(DeviceInfo info = {}) : info_(std::move(info)) {}

    const DeviceInfo& info() const override { return info_; }
    void print(std::string_view line) override { printed.emplace_back(line); }
    void open_url(const std::string& url) override { opened.push_back(url); }
    void request_exit() override { exit_requested = true; }
    void hide_status_bar() override { status_bar_hidden = true; }
    void set_system_ui_visibility(std::string_view mode) override { ui_modes.emplace_back(mode); }

    std::vector<std::string> printed;
    std::vector<std::string> opened;
    std::vector<std::string> ui_modes;
    bool exit_requested = false;
    bool status_bar_hidden = false;

private:
    DeviceInfo info_;
};

/// Requests that wait until the test answers them.
class FakeHttp : public Http {
public:
    struct Request {
        std::string url;
        bool open = true;
    };

    RequestId start(const std::string& url) override;
    void cancel(RequestId id) override { requests[id].open = false; }
    std::vector<Finished> poll() override;

    /// Answers the oldest open request whose address holds `part`; false when there is none.
    bool answer(std::string_view part, HttpReply reply);

    std::vector<Request> requests;

private:
    std::vector<Finished> finished_;
};

/// A loudspeaker to which every sound is one second of silence.
class FakeAudioOutput : public SilentOutput {
public:
    std::unique_ptr<SoundData> decode(const std::filesystem::path& file) override;
};

}  // namespace fornelo
