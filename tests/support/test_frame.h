#pragma once

#include <string>
#include <vector>

#include "frame/frame_modules.h"
#include "host/devices.h"
#include "native/stand_in/stand_ins.h"
#include "support/test_runtime.h"

namespace fornelo {

struct TestFrameOptions {
    std::string target = "play";
    bool debug = false;
    DeviceInfo device = simulator_device();
    Json config;  ///< Laid over the settings and the configuration, as by --config.
    Screen screen = Screen({720, 1280});
};

/// A runtime, the stand-ins and the frame, as start-up leaves them: the session loaded, analytics
/// started and the music playing. For tests of what needs no display.
///
///     TestFrame app({.device = android_device(33), .config = {{"rateDialog", true}}});
///     LibPermissions lib_permissions(app.frame);
class TestFrame : public TestRuntime {
public:
    explicit TestFrame(const TestFrameOptions& options = {});

    /// The calls into one extension since start-up, each as `LogEvent("name",{"a":1})`.
    std::vector<std::string> calls_to(std::string_view extension) const;

    /// Whether some printed line holds this text.
    bool has_printed(std::string_view part) const;

    StandIns stand_ins{*this};
    FrameModules modules;
    Frame& frame = modules.frame();
    Settings& mivora_settings = modules.mivora_settings();  ///< For a test to write into.
    Session& session = frame.session;

    /// What has happened since start-up. A test may clear them.
    std::vector<NativeCall> native_calls;
    std::vector<AnalyticsEvent> analytics_events;
};

/// Keeps every event of one type that is dispatched while it lives.
template <class Event>
class EventLog : public std::vector<Event> {
public:
    explicit EventLog(EventBus& events) {
        events.listen<Event>(owner_, [this](const Event& event) { this->push_back(event); });
    }

private:
    Owner owner_;
};

}  // namespace fornelo
