#pragma once

#include <chrono>

#include "engine/painter.h"
#include "host/curl_http.h"
#include "host/desktop_device.h"
#include "host/hosted_engine.h"
#include "host/mixer_output.h"
#include "host/sdl_renderer.h"
#include "host/window_input.h"

namespace fornelo {

/// An engine in a window, with sound, the network and the real clock.
class Desktop : private Owner {
public:
    /// Throws when there is no display or no OpenGL.
    explicit Desktop(const LaunchOptions& options);

    Engine& engine() { return hosted_.engine; }
    DesktopDevice& device() { return device_; }
    Extensions extensions() { return hosted_.stand_ins.extensions(); }

    /// Runs frames until the window is closed or the app asks to end.
    void run();

private:
    void show_window();
    void draw();

    const std::chrono::steady_clock::time_point launched_ = std::chrono::steady_clock::now();
    SystemClock clock_;
    DesktopDevice device_;
    CurlHttp http_;
    SdlRenderer renderer_;
    MixerOutput audio_output_;
    HostedEngine hosted_;
    Painter painter_{hosted_.engine};
    WindowInput input_{hosted_.engine, renderer_, painter_};
};

}  // namespace fornelo
