/*
 * Splits the wanted number of events into launches with rising seeds, and prints each launch's
 * description and faults, then how many launches saw each screen. `main` reads the seed and the
 * number of events and leaves the rest to `play`, whose result is 0 without faults and 1 with any.
 */
#include <iostream>

#include "support/command_line.h"
#include "support/monkey/outing.h"

namespace fornelo {
namespace {

/// Plays `events` events in launches of their own, from `seed` on. Each launch stands alone, so a
/// fault comes again from its own seed.
int play(std::uint64_t seed, long events) {
    constexpr long events_a_launch = 5000;
    std::map<std::string, int> launches_by_screen;
    std::size_t faults = 0;
    // 12,000 events make launches of 5000, 5000 and 2000. `left` ends below zero then, so it has
    // to be signed.
    for (long left = events; left > 0; left -= events_a_launch) {
        const Outing outing = Outing::of(seed++);
        // Printed and flushed before the launch begins, so that if the process dies in it, the
        // last line still names the seed.
        std::cout << outing.describe() << std::endl;
        const Outing::Result result = outing.run(std::min(left, events_a_launch));
        for (const std::string& fault : result.faults) {
            std::cout << "  FAULT " << fault << '\n';
        }
        faults += result.faults.size();
        for (const std::string& screen : result.screens) {
            // A launch hands over a set, so it counts once for a screen however often it came
            // there.
            ++launches_by_screen[screen];
        }
    }
    std::cout << events << " events, " << faults
              << " faults; launches that saw each screen: " << Json(launches_by_screen) << '\n';
    return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace fornelo

int main(int argc, char** argv) {
    using namespace fornelo;
    constexpr long most_events = 1'000'000'000;
    std::uint64_t seed = 0;
    long events = 0;
    CLI::App parser(
        "Launches the game with SEED and the seeds after it, playing at random until "
        "EVENTS events are played",
        "fornelo-monkey");
    parser.add_option("SEED", seed, "The first launch's seed")
        ->required()
        ->check(CLI::NonNegativeNumber);
    parser.add_option("EVENTS", events, "How many events to play, 5000 a launch")
        ->required()
        ->check(CLI::Range(1L, most_events));
    return run_command_line(parser, argc, argv, [&] { return play(seed, events); });
}
