/*
 * Times frames and turns the samples into benchmark columns. Each draw adds one sample to each of
 * three lists, and report takes its percentiles from them, so at least one frame must be drawn
 * first: percentile throws on an empty list.
 */
#include "frame_meter.h"

#include <chrono>

namespace fornelo {

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Nearest rank, counted from one: of 120 values, a share of 0.99 gives ceil(118.8) = 119, so
    // index 118, the second largest. A share of 0 would wrap round and throw.
    return values.at(static_cast<std::size_t>(std::ceil(share * values.size())) - 1);
}

Millis time_of(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<Millis, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double FrameMeter::draw(const std::function<void()>& input) {
    const Millis input_time = input ? time_of(input) : 0;
    const Rig::FrameCost cost = rig_.draw_frame();
    own_.push_back(input_time + cost.cpu_ms);
    own_thread_.push_back(cost.thread_ms);
    whole_.push_back(input_time + cost.total_ms);
    most_draw_calls_ = std::max(most_draw_calls_, cost.draw_calls);
    return whole_.back() / 1000;
}

void FrameMeter::report(benchmark::State& state) const {
    state.counters["own_ms"] = percentile(own_, 0.5);
    state.counters["own_worst_ms"] = percentile(own_, 1);
    state.counters["own_worst_cpu_ms"] = percentile(own_thread_, 1);
    state.counters["p99_ms"] = percentile(whole_, 0.99);
    state.counters["worst_ms"] = percentile(whole_, 1);
    state.counters["draw_calls"] = static_cast<double>(most_draw_calls_);
}

void add_benchmark(const std::string& name, int iterations,
                   const std::function<void(benchmark::State&)>& run) {
    // The fixed count keeps the library from choosing its own.
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace fornelo
