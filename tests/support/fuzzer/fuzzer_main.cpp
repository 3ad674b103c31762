/*
 * Feeds one reader, chosen by name on the command line, in rounds until the time is up. Each round
 * has many quick inputs in one game and a few in new games. The exit status tells whether
 * GoogleTest recorded a failure on the way.
 */
#include <chrono>
#include <iostream>

#include <gtest/gtest.h>

#include "support/command_line.h"
#include "support/fuzzer/fuzzer.h"

namespace fornelo {
namespace {

/// Feeds damaged input to `reader` for `seconds`, in new games too. Returns the exit status.
int fuzz(const Reader& reader, std::uint64_t seed, int seconds) {
    using SteadyClock = std::chrono::steady_clock;
    constexpr int inputs_a_round = 1000;
    constexpr int games_a_round = 5;
    Fuzzer fuzzer(reader, seed);
    const auto end = SteadyClock::now() + std::chrono::seconds(seconds);
    int rounds = 0;
    // The clock is read between rounds only, so the last round runs past the end, and 0 seconds
    // normally feeds nothing and returns 0.
    for (; SteadyClock::now() < end; ++rounds) {
        fuzzer.feed(inputs_a_round);
        for (int game = 0; game < games_a_round; ++game) {
            fuzzer.feed_new_game();
        }
    }
    // No TEST is running here, so GoogleTest keeps the failures in its ad hoc result.
    const int faults = testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count();
    // Three rounds give 3000 inputs read and 15 more in new games.
    std::cout << fmt::format("{}: {} inputs read, {} more in new games, {} faults\n", reader.name,
                             rounds * inputs_a_round, rounds * games_a_round, faults);
    return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace fornelo

int main(int argc, char** argv) {
    using namespace fornelo;
    constexpr int a_week = 7 * 24 * 60 * 60;
    std::vector<std::string> names;
    std::ranges::transform(readers(), std::back_inserter(names), &Reader::name);
    std::string name;
    std::uint64_t seed = 0;
    int seconds = 0;
    CLI::App parser("Feeds damaged input to one reader of outside data", "fornelo-fuzzer");
    // Names without dashes make these positional arguments, taken in the order in which they are
    // added.
    parser.add_option("READER", name, "The reader to feed")
        ->required()
        ->check(CLI::IsMember(names));
    parser.add_option("SEED", seed, "The seed of the damage")
        ->required()
        ->check(CLI::NonNegativeNumber);
    parser.add_option("SECONDS", seconds, "How long to feed it")
        ->required()
        ->check(CLI::Range(0, a_week));
    return run_command_line(parser, argc, argv, [&] {
        // The check against names has already refused an unknown reader, so the search finds one.
        return fuzz(*std::ranges::find(readers(), name, &Reader::name), seed, seconds);
    });
}
