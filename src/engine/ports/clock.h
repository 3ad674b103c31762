#pragma once

#include <cstdint>

namespace fornelo {

/// Whole seconds since 1970, or a span of them.
using Seconds = std::int64_t;

/// The wall clock. The time since launch is the Timeline's.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Seconds now() const = 0;
};

}  // namespace fornelo
