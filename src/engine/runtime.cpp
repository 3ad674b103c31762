#include "engine/runtime.h"

namespace fornelo {

Runtime::Runtime(const RuntimePorts& ports)
    : clock(ports.clock),
      device(ports.device),
      codec(ports.codec),
      screen(ports.screen),
      files(ports.directories),
      network(ports.http, files, worker, errors),
      audio(ports.audio_output, files, errors) {}

void Runtime::update(Millis delta) {
    if (suspended_) {
        return;
    }
    timeline.advance(delta);
    audio.update(delta);
    // Both count the frame before either finishes a piece, so that what a callback of one gives
    // the other waits for a later frame, as does what the network hands to the worker below.
    worker.begin_frame();
    pictures.begin_frame();
    worker.finish_ready();
    pictures.finish_ready();
    network.update();
    timers.update();
    finish_frame();
}

void Runtime::send(SystemEvent::Type type) {
    using enum SystemEvent::Type;
    if (type == applicationSuspend || type == applicationResume) {
        const bool suspend = type == applicationSuspend;
        if (suspend == suspended_) {
            return;
        }
        if (suspend) {
            before_suspend();
            // The app may be killed while away.
            files.flush();
        }
        suspended_ = suspend;
        audio.set_suspended(suspend);
    }
    events.dispatch(SystemEvent{type});
}

void Runtime::settle(std::chrono::milliseconds limit) {
    worker.settle(limit);
    pictures.settle(limit);
}

void Runtime::hold_results(std::uint64_t seed, int most) {
    worker.hold_results(seed, most);
    pictures.hold_results(seed + 1, most);
}

void Runtime::send(const KeyEvent& key) {
    if (suspended_) {
        return;
    }
    // An alert is modal: it takes every key, and the back key closes it.
    if (!alerts.current()) {
        errors.guard("key listener", [&] { keys.emit(key); });
    } else if (key.phase == KeyEvent::Phase::down && key.keyName == device.info().back_key()) {
        alerts.answer(0);
    }
}

}  // namespace fornelo
