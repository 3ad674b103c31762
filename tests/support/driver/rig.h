#pragma once

#include "engine/painter.h"
#include "host/curl_http.h"
#include "host/hosted_engine.h"
#include "host/silent_output.h"
#include "support/driver/inspection.h"
#include "support/driver/journal.h"
#include "support/driver/offscreen_renderer.h"
#include "support/fake_ports.h"

namespace fornelo {

/// The desktop's engine without a window, on a virtual clock: what the driver, the tests and the
/// benchmarks run the game on. Positions are content units.
class Rig {
    Millis now_ = 0;
    VirtualClock clock_;
    CurlHttp http_;
    SilentOutput audio_output_;

public:
    struct FrameCost {
        double cpu_ms;     ///< The update and the building of the draw list.
        double thread_ms;  ///< The same in the processor time of this thread, whatever the load.
        double total_ms;
        std::size_t draw_calls;
    };

    /// With a codec in place of the host's own, if one is given.
    explicit Rig(const LaunchOptions& options, const ImageCodec* codec = nullptr);

    /// The time since launch. Unlike the engine's, it runs on while the app is suspended.
    Millis now() const { return now_; }

    /// Runs the frames that fall in this time, without drawing them.
    void wait(Millis time);
    void next_frame() { wait(frame_time); }

    /// Runs and draws one frame, and waits for its pixels.
    FrameCost draw_frame();

    void down(Vec2 point) { touch(TouchEvent::Phase::began, point); }
    void move(Vec2 point) { touch(TouchEvent::Phase::moved, point); }
    void up(Vec2 point) { touch(TouchEvent::Phase::ended, point); }
    void key(const std::string& name);
    void suspend() { engine.send(SystemEvent::Type::applicationSuspend); }
    void resume() { engine.send(SystemEvent::Type::applicationResume); }

    /// Moves the wall clock alone.
    void skip(Seconds time) { clock_.skip(time); }

    /// Presses that button of the open alert; false when there is none such.
    bool answer(std::string_view label);

    Bitmap screenshot();
    bool shot(const std::filesystem::path& png) {
        return PictureCodec::save_png(screenshot(), png);
    }

    std::vector<Seen> objects() const { return leaves_of(engine.stage); }

    /// What `objects` lists of the pictures whose names begin so, bottom first.
    std::vector<Seen> objects_named(std::string_view prefix) const;
    Stats stats() const { return stats_of(engine); }

    static constexpr Millis frame_time = 1000.0 / Screen::frames_per_second;
    /// A little more than two frames: how far a time may fall from the frame that meets it.
    static constexpr Millis two_frames = 2 * frame_time + 1;

    Journal journal;
    OffscreenRenderer renderer;
    HostedEngine hosted;
    Engine& engine = hosted.engine;
    StandIns& stand_ins = hosted.stand_ins;
    Painter painter{engine};

private:
    void touch(TouchEvent::Phase phase, Vec2 point);
    void begin_frame();

    std::uint64_t frames_ = 0;
    Millis waited_ = 0;
};

}  // namespace fornelo
