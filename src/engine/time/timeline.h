#pragma once

#include <algorithm>
#include <cstdint>

namespace fornelo {

using Millis = double;

/// The game's time, shared by timers and tweens. It stands still while the app is suspended.
class Timeline {
public:
    /// The time since launch.
    Millis now() const { return now_; }
    Millis frame_time() const { return frame_time_; }
    std::uint64_t frame() const { return frame_; }

    /// When work that is started now counts as started. Inside the callback of a timer or a tween
    /// that is when the callback was due, so a chain loses no time between frames.
    Millis start_time() const { return now_ - overshoot_; }

    bool has_reached(Millis time) const { return now_ >= time - rounding_slack; }

    void advance(Millis delta) {
        now_ += delta;
        frame_time_ = delta;
        ++frame_;
    }

    /// Runs a callback, which must not throw, as of the time when it was due.
    template <class Function>
    void run_as_of(Millis due, Function&& callback) {
        overshoot_ = std::clamp(now_ - due, 0.0, frame_time_ * max_frames_behind);
        callback();
        overshoot_ = 0;
    }

private:
    static constexpr Millis rounding_slack = 1e-3;

    // Links that are shorter than a frame fall behind; without a limit the debt would eat the
    // next long link.
    static constexpr double max_frames_behind = 3;

    Millis now_ = 0;
    Millis frame_time_ = 0;
    Millis overshoot_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace fornelo
