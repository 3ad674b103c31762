/*
 * Shows the frame rate, measured once a frame from the time since the previous one, beside the
 * lowest of the last 30 readings.
 */
#include "devtools/fps.h"

#include "engine/engine.h"

namespace fornelo {
namespace {

constexpr std::size_t remembered_frames = 30;
constexpr Millis shortest_frame = 1;

// A frame of 1/60 s must not read as 59 because of the last binary digit.
constexpr double rounding_slack = 1e-6;

}  // namespace

PerformanceOutput::PerformanceOutput(Parent parent)
    : Group(parent),
      framerate_(add<Text>({.text = "0",
                            .font = Font::bold,
                            .font_size = 8,
                            .color = {1, 1, 0},
                            .position = {30, 0}})) {
    every_frame([this] { count_frame(); });
}

void PerformanceOutput::count_frame() {
    const Millis now = engine().timeline.now();
    // The lower bound of 1 ms keeps the division below from dividing by zero and caps the reading
    // at 1000.
    const Millis frame_time = std::max(now - std::exchange(previous_frame_, now), shortest_frame);
    recent_rates_.push_back(static_cast<int>(1000 / frame_time + rounding_slack));
    // Dropping the oldest lets a dip leave the minimum after 30 further frames.
    if (recent_rates_.size() > remembered_frames) {
        recent_rates_.pop_front();
    }
    framerate_.set_text(
        fmt::format("FPS: {} (min: {})", recent_rates_.back(), std::ranges::min(recent_rates_)));
}

}  // namespace fornelo
