#pragma once

#include <vector>

#include <benchmark/benchmark.h>

#include "support/driver/rig.h"

namespace fornelo {

/// The value below which this share of the values lies.
double percentile(std::vector<double> values, double share);

/// Draws frames and keeps what each of them cost.
class FrameMeter {
public:
    explicit FrameMeter(Rig& rig) : rig_(rig) {}

    /// `input` is what the player does just before the frame; its time counts as ours.
    /// Returns the time of the whole frame in seconds.
    double draw(const std::function<void()>& input = {});

    /// Adds the columns own_ms (a median), own_worst_ms, own_worst_cpu_ms (the processor time of
    /// the frame's thread), p99_ms, worst_ms and draw_calls (the most).
    void report(benchmark::State& state) const;

private:
    Rig& rig_;
    std::vector<double> own_;
    std::vector<double> whole_;
    std::vector<double> own_thread_;
    std::size_t most_draw_calls_ = 0;
};

/// How long the work takes by the real clock.
Millis time_of(const std::function<void()>& work);

/// Registers a benchmark that is run once, for so many iterations, and times itself.
void add_benchmark(const std::string& name, int iterations,
                   const std::function<void(benchmark::State&)>& run);

}  // namespace fornelo
