#include <iostream>

#include "support/monkey/outing.h"

/// fornelo-monkey SEED EVENTS: launches the game with this seed and those after it, until so many
/// events are played. Each launch stands alone, so a fault comes again from its own seed.
int main(int argc, char** argv) {
    using namespace fornelo;
    constexpr long events_a_launch = 5000;
    const long events = argc == 3 ? std::atol(argv[2]) : 0;
    if (events <= 0) {
        std::cerr << "usage: fornelo-monkey SEED EVENTS\n";
        return 2;
    }

    std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    std::map<std::string, int> launches_by_screen;
    std::size_t faults = 0;
    for (long left = events; left > 0; left -= events_a_launch) {
        const Outing outing = Outing::of(seed++);
        std::cout << outing.describe() << std::endl;
        const Outing::Result result = outing.run(std::min(left, events_a_launch));
        for (const std::string& fault : result.faults) {
            std::cout << "  FAULT " << fault << '\n';
        }
        faults += result.faults.size();
        for (const std::string& screen : result.screens) {
            ++launches_by_screen[screen];
        }
    }
    std::cout << events << " events, " << faults
              << " faults; launches that saw each screen: " << Json(launches_by_screen) << '\n';
    return faults == 0 ? 0 : 1;
}
