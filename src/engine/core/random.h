#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace fornelo {

/// A generator that gives the same draws for the same seed with every standard library.
class Random {
public:
    void seed(std::uint64_t value) { generator_.seed(value); }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1.0)); }

    /// A number from `low` up to `high`.
    double real(double low, double high) { return low + unit() * (high - low); }

    bool coin() { return between(0, 1) == 1; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    double unit() { return static_cast<double>(generator_() >> 11) * 0x1p-53; }

    std::mt19937_64 generator_;
};

}  // namespace fornelo
