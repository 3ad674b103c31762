#pragma once

#include "support/fuzzer/mutator.h"
#include "support/fuzzer/readers.h"

namespace fornelo {

/// Feeds damaged input to one reader. An error in the game is a GoogleTest failure.
class Fuzzer {
public:
    Fuzzer(const Reader& reader, std::uint64_t seed);

    /// So many inputs go straight to the reader, in a game that is already running.
    void feed(int inputs);

    /// One input goes the whole way: a new game fetches or loads it, stores it and acts on it.
    void feed_new_game();

private:
    const Reader& reader_;
    StandInServer server_;
    Mutator mutator_;
};

}  // namespace fornelo
