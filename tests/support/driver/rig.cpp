/*
 * Drives a hosted engine frame by frame on virtual time. wait and draw_frame both add to the time
 * that is owed, and both go through begin_frame, which gives outstanding work a chance to finish
 * before it moves the clocks. Only then is the engine updated. Input goes straight to the engine
 * between frames, and drawing goes through the offscreen renderer.
 */
#include "support/driver/rig.h"

#include <chrono>
#include <ctime>

namespace fornelo {
namespace {

constexpr PixelSize default_screen{720, 1280};
constexpr std::chrono::seconds time_for_a_request{2};
constexpr std::chrono::seconds time_for_the_worker{30};
// Sums of waited time and multiples of the frame time round differently; without this slack a
// frame that is due exactly now could slip into the next wait.
constexpr Millis rounding_slack = 1e-3;

/// The processor time that this thread has used.
Millis thread_time() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<Millis>(time.tv_sec) * 1000 + static_cast<Millis>(time.tv_nsec) / 1e6;
}

}  // namespace

Rig::Rig(const LaunchOptions& options, const ImageCodec* codec)
    : clock_(options.epoch.value_or(VirtualClock::default_epoch)),
      http_(options.ca_file()),
      journal(options.device, now_),
      renderer(options.screen.value_or(default_screen)),
      hosted(options, {clock_, journal, http_, audio_output_, renderer, codec}, renderer.size()) {
    journal.watch(engine, stand_ins);
}

void Rig::begin_frame() {
    // Real work is waited for while virtual time stands still, so its real duration costs no
    // frames unless it outlasts these limits.
    http_.settle(time_for_a_request);
    engine.settle(time_for_the_worker);
    // Multiplied afresh from the frame count, so that rounding errors don't add up over a long
    // run.
    now_ = ++frames_ * frame_time;
    clock_.advance(frame_time);
}

void Rig::wait(Millis time) {
    // What is left of a frame carries over to the next call. With frames of 20 ms, a first wait of
    // 30 runs one frame and a second runs two, ending at 60.
    waited_ += time;
    while (now_ + frame_time <= waited_ + rounding_slack) {
        begin_frame();
        engine.update(frame_time);
    }
}

Rig::FrameCost Rig::draw_frame() {
    using SteadyClock = std::chrono::steady_clock;
    // Fetched before the timing starts, because the first call starts OpenGL.
    SdlRenderer& screen = renderer.real();
    // Pays for the frame drawn here, so that a later wait neither skips a frame nor loses its
    // remainder.
    waited_ += frame_time;
    begin_frame();

    const auto start = SteadyClock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<Millis, std::milli>(SteadyClock::now() - start).count();
    };
    const Millis thread_start = thread_time();
    engine.update(frame_time);
    painter.build(renderer.size());
    const Millis cpu_ms = elapsed();
    const Millis thread_ms = thread_time() - thread_start;
    screen.draw(painter.list(), TextureId::none);
    screen.finish();
    return {cpu_ms, thread_ms, elapsed(), painter.list().batches.size()};
}

void Rig::touch(TouchEvent::Phase phase, Vec2 point) {
    if (!engine.suspended()) {
        engine.touches.send(phase, point);
    }
}

void Rig::key(const std::string& name) {
    engine.send(KeyEvent{KeyEvent::Phase::down, name});
    engine.send(KeyEvent{KeyEvent::Phase::up, name});
}

bool Rig::answer(std::string_view label) {
    const Alert* alert = engine.alerts.current();
    if (!alert) {
        return false;
    }
    const auto button = std::ranges::find(alert->buttons, label);
    if (button == alert->buttons.end()) {
        return false;
    }
    // The engine counts buttons from 1.
    engine.alerts.answer(static_cast<int>(button - alert->buttons.begin()) + 1);
    return true;
}

std::vector<Seen> Rig::objects_named(std::string_view prefix) const {
    std::vector<Seen> seen = objects();
    std::erase_if(seen, [&](const Seen& one) { return !one.name.starts_with(prefix); });
    return seen;
}

Bitmap Rig::screenshot() {
    // What is being decoded is waited for, as a window would within a few frames.
    engine.pictures.settle(time_for_the_worker);
    engine.pictures.update();
    engine.textures.upload_all_next_time();
    painter.build(renderer.size());
    renderer.draw(painter.list(), TextureId::none);
    return renderer.read_pixels(TextureId::none);
}

}  // namespace fornelo
