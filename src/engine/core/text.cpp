/*
 * Locale-free text helpers for ASCII. Parsing trims the blanks, takes off one sign and leaves the
 * rest to to_unsigned_number, which accepts a text only as a whole; both case functions share
 * change_case.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace fornelo::text {
namespace {

std::optional<double> to_unsigned_number(std::string_view digits) {
    auto format = std::chars_format::general;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        digits.remove_prefix(2);
        format = std::chars_format::hex;
    }
    // from_chars would take a minus itself, so without this check "--5" and "0x-5" would pass as
    // numbers.
    if (digits.empty() || digits.starts_with('-')) {
        return std::nullopt;
    }
    double number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, format);
    // Refuses trailing characters as in "12px", values out of range, and "inf" and "nan", which
    // from_chars reads without an error.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::string change_case(std::string_view text, char from_a, char to_a) {
    constexpr int letters = 26;
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from_a && letter < from_a + letters) {
            // Keeps the distance from the first letter: 'C' is 2 after 'A' and becomes 'c', 2
            // after 'a'.
            letter = static_cast<char>(letter - from_a + to_a);
        }
    }
    return result;
}

}  // namespace

std::optional<double> to_number(std::string_view text) {
    text = trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const auto number = to_unsigned_number(text);
    // The sign is put back last, so it works for hexadecimal too: "-0x10" gives -16. A failed
    // parse stays empty.
    return number && negative ? -*number : number;
}

std::string from_number(double number) {
    return fmt::format("{:.14g}", number);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // The result is a view into the caller's text and lives no longer than that. For " ab " first
    // is 1 and the last is 2, so the length is 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto found = text.find(from); found != text.npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        // Moves past the match, so inserted text is never searched again: replacing "a" by "aa"
        // ends.
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string lower(std::string_view text) {
    return change_case(text, 'A', 'a');
}

std::string upper(std::string_view text) {
    return change_case(text, 'a', 'A');
}

}  // namespace fornelo::text
