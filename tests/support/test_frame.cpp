/*
 * Brings the frame to the state that follows start-up, without a display, and from then on records
 * native calls and analytics events for the test to read.
 */
#include "support/test_frame.h"

#include "engine/core/text.h"

namespace fornelo {

TestFrame::TestFrame(const TestFrameOptions& options)
    : TestRuntime(options.device, options.screen),
      modules(*this, stand_ins.extensions(),
              {.target = options.target, .debug = options.debug, .overlay = options.config}) {
    session.load();
    frame.utils.analytics.init_firebase_analytics();
    session.notifications = mivora_settings.push_notifications;
    frame.sounds.set_up();

    // The listeners come after the set-up above, so that its own calls and events stay out of the
    // records.
    stand_ins.called.listen(*this,
                            [this](const NativeCall& call) { native_calls.push_back(call); });
    events.listen<AnalyticsEvent>(
        *this, [this](const AnalyticsEvent& event) { analytics_events.push_back(event); });
}

std::vector<std::string> TestFrame::calls_to(std::string_view extension) const {
    std::vector<std::string> calls;
    for (const NativeCall& call : native_calls) {
        if (call.extension == extension) {
            const std::string list = json::dump(call.args);
            // The arguments are dumped as an array, and cutting off its brackets leaves an
            // argument list: ["a",1] for the call `Log` becomes `Log("a",1)`.
            calls.push_back(fmt::format("{}({})", call.call, list.substr(1, list.size() - 2)));
        }
    }
    return calls;
}

bool TestFrame::has_printed(std::string_view part) const {
    return std::ranges::any_of(fake_device.printed,
                               [&](const std::string& line) { return text::contains(line, part); });
}

}  // namespace fornelo
