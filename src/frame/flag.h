#pragma once

#include <optional>

namespace fornelo {

/// A switch that is true, false or absent. As a condition it holds only when it is true.
class Flag {
public:
    constexpr Flag() = default;
    constexpr Flag(bool value) : value_(value) {}
    constexpr Flag(std::optional<bool> value) : value_(value) {}

    constexpr bool is_true() const { return value_ == true; }
    constexpr bool is_false() const { return value_ == false; }
    constexpr bool is_absent() const { return !value_.has_value(); }
    constexpr explicit operator bool() const { return is_true(); }

    constexpr bool value_or(bool when_absent) const { return value_.value_or(when_absent); }
    constexpr std::optional<bool> optional() const { return value_; }

    bool operator==(const Flag&) const = default;

private:
    std::optional<bool> value_;
};

}  // namespace fornelo
