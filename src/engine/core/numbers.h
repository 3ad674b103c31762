#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

namespace fornelo {

inline constexpr double radians_a_degree = std::numbers::pi / 180;

/// Any number as a whole one: the fraction is dropped, NaN gives 0, and the result is clamped to
/// the type. It never exceeds 2^53 either way, so 64-bit results can be added without overflow.
template <std::integral Whole>
Whole clamp_cast(double value) {
    constexpr double exact_limit = 0x1p53;
    constexpr double low = std::max<double>(std::numeric_limits<Whole>::min(), -exact_limit);
    constexpr double high = std::min<double>(std::numeric_limits<Whole>::max(), exact_limit);
    return std::isnan(value) ? 0 : static_cast<Whole>(std::clamp(value, low, high));
}

}  // namespace fornelo
