#include <chrono>
#include <iostream>

#include <gtest/gtest.h>

#include "support/fuzzer/fuzzer.h"

/// fornelo-fuzzer READER SEED SECONDS
int main(int argc, char** argv) {
    using namespace fornelo;
    using SteadyClock = std::chrono::steady_clock;
    constexpr int inputs_a_round = 1000;
    constexpr int games_a_round = 5;

    const auto reader = std::ranges::find(readers(), argc == 4 ? argv[1] : "", &Reader::name);
    if (reader == readers().end()) {
        std::cerr << "usage: fornelo-fuzzer READER SEED SECONDS\nreaders:";
        for (const Reader& known : readers()) {
            std::cerr << ' ' << known.name;
        }
        std::cerr << '\n';
        return 2;
    }

    Fuzzer fuzzer(*reader, std::strtoull(argv[2], nullptr, 10));
    const auto end = SteadyClock::now() + std::chrono::seconds(std::atoi(argv[3]));
    int rounds = 0;
    for (; SteadyClock::now() < end; ++rounds) {
        fuzzer.feed(inputs_a_round);
        for (int game = 0; game < games_a_round; ++game) {
            fuzzer.feed_new_game();
        }
    }
    const int faults = testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count();
    std::cout << fmt::format("{}: {} inputs read, {} more in new games, {} faults\n", reader->name,
                             rounds * inputs_a_round, rounds * games_a_round, faults);
    return faults == 0 ? 0 : 1;
}
