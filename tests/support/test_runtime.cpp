/*
 * Wires a runtime to fake ports and steps its virtual clock and its update together, one frame at
 * a time, so that an unhandled error fails the test.
 */
#include "support/test_runtime.h"

#include <cmath>

#include <gtest/gtest.h>

namespace fornelo {

TestRuntime::TestRuntime(DeviceInfo info, Screen screen)
    : FakePorts{FakeDevice(std::move(info))},
      Runtime({.clock = virtual_clock,
               .device = fake_device,
               .http = http,
               .audio_output = audio_output,
               .codec = image_codec,
               .directories = {documents.path(), temporary.path(), resource_directory()},
               .screen = screen}) {
    fail_on_error = errors.caught.listen(*this, [](const UnhandledError& error) {
        ADD_FAILURE() << error.message << ' ' << error.place;
    });
}

void TestRuntime::wait(Millis time) {
    // Rounds up to whole frames, and the 1e-6 absorbs rounding: at 60 frames a second, 100 ms is 6
    // frames and 101 ms is 7.
    for (long frames = std::lround(std::ceil(time / frame_time - 1e-6)); frames > 0; --frames) {
        settle(std::chrono::seconds(30));
        virtual_clock.advance(frame_time);
        update(frame_time);
    }
}

}  // namespace fornelo
