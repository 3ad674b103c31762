#pragma once

#include <string_view>

#include "engine/core/random.h"

namespace fornelo {

/// The sum that a grown-up has to solve.
struct GateSum {
    int first;
    int second;

    /// Small numbers in the mode "easy"; otherwise two different ones, neither a round ten.
    static GateSum draw(Random& random, std::string_view mode);

    int answer() const { return first + second; }
};

}  // namespace fornelo
