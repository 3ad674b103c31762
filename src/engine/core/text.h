#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fornelo::text {

/// The finite number that the whole text spells, in decimal or after "0x" in hexadecimal. A sign
/// and blanks around it are allowed.
std::optional<double> to_number(std::string_view text);

/// The shortest form with up to 14 significant digits: "3", "0.5", "1e+20".
std::string from_number(double number);

std::string_view trim(std::string_view text);

/// Every occurrence of `from`, which must not be empty, becomes `to`.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// Only ASCII letters change.
std::string lower(std::string_view text);
std::string upper(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace fornelo::text
