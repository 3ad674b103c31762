#pragma once

#include "engine/runtime.h"
#include "host/directories.h"
#include "host/picture_codec.h"
#include "support/fake_ports.h"

namespace fornelo {

/// The ports of a TestRuntime: a base class, so that they are made before the runtime.
struct FakePorts {
    FakeDevice fake_device;
    VirtualClock virtual_clock;
    FakeHttp http;
    FakeAudioOutput audio_output;
    PictureCodec image_codec;
    TemporaryDirectory documents;
    TemporaryDirectory temporary;
};

/// A runtime on fake ports and empty directories, for rules and services that need no display.
/// An exception that leaves a callback fails the test.
class TestRuntime : public FakePorts, public Runtime, public Owner {
public:
    explicit TestRuntime(DeviceInfo info = {}, Screen screen = Screen({720, 1280}));

    static constexpr Millis frame_time = 1000.0 / Screen::frames_per_second;

    /// Runs the frames that make up this time.
    void wait(Millis time);

    /// Cancel it in a test that expects an error.
    Task fail_on_error;
};

}  // namespace fornelo
