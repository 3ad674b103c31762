#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/test_engine.h"

namespace fornelo {

/// One launch of the game that is handed to the monkey.
struct Outing {
    enum class Server { behaving, misbehaving, absent };

    struct Result {
        std::vector<std::string> faults;  ///< Errors, missing assets, and being stuck.
        std::set<std::string> screens;
    };

    std::uint64_t seed = 0;
    TestOptions options;
    Server server = Server::behaving;

    /// Draws the target, device, screen, settings and server from the seed.
    static Outing of(std::uint64_t seed);

    /// Plays so many events, and then for a good while longer if it has not seen these screens.
    Result run(int events, const std::set<std::string>& wanted = {}) const;
    std::string describe() const;
};

}  // namespace fornelo
