#pragma once

#include "engine/engine.h"
#include "host/directories.h"
#include "host/launch_options.h"
#include "host/picture_codec.h"
#include "host/sdl_typesetter.h"
#include "native/stand_in/stand_ins.h"

namespace fornelo {

/// The ports in which the game and the test driver differ. They outlive the engine.
struct HostPorts {
    Clock& clock;
    Device& device;
    Http& http;
    AudioOutput& audio_output;
    Renderer& renderer;
    const ImageCodec* codec = nullptr;  ///< In place of the host's own, for a test.
};

/// The engine as the desktop runs it: with its directories, fonts, alerts and stand-in extensions.
class HostedEngine {
    TemporaryDirectory temporary_;
    PictureCodec codec_;
    SdlTypesetter typesetter_{resource_directory() / "fonts"};

public:
    HostedEngine(const LaunchOptions& options, const HostPorts& ports, PixelSize screen);

    Engine engine;
    StandIns stand_ins{engine};
};

}  // namespace fornelo
