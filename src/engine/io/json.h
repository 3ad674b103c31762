#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/numbers.h"
#include "engine/io/json_fwd.h"

// Compiled once, in json.cpp. In most files it would be half of the compiler's work.
extern template class nlohmann::basic_json<>;

/// Reading JSON that comes from outside. Nothing here throws, whatever the value's type, and an
/// absent value is null: `json::to_number(json::member(reply, "delay")).value_or(0)`.
namespace fornelo::json {

/// Nothing for a text that is not JSON, or is nested more deeply than any honest record; nothing
/// too once `stop` is asked, which ends the parse at its next value.
std::optional<Json> parse(std::string_view text, std::stop_token stop = {});

/// One line. Bytes that are not UTF-8 become U+FFFD; `Json::dump` would throw on them.
std::string dump(const Json& value);

/// Null when the value is not an object or has no such member. Like the two below, it gives a
/// reference into its argument, which must outlive the use.
const Json& member(const Json& object, std::string_view key);

/// The elements of a list, and the members of an object; none for any other value.
const Json::array_t& elements(const Json& list);
const Json::object_t& members(const Json& object);

/// Present and not false: 0 and "" count as set.
bool is_set(const Json& value);

/// The boolean itself, and nothing that only looks like it.
bool is_true(const Json& value);
bool is_false(const Json& value);

/// The value when it has exactly that type.
std::optional<bool> as_bool(const Json& value);
std::optional<double> as_number(const Json& value);
std::optional<std::string> as_string(const Json& value);

/// A number, or a text that reads as one.
std::optional<double> to_number(const Json& value);

/// `to_number` without its fraction, clamped to the type.
template <std::integral Whole = int>
std::optional<Whole> to_whole(const Json& value) {
    const auto number = to_number(value);
    return number ? std::optional(clamp_cast<Whole>(*number)) : std::nullopt;
}

/// A text as it is, a number with up to 14 significant digits, anything else as JSON; "" for null.
std::string to_text(const Json& value);

/// `to_text`, but nothing for null.
std::optional<std::string> to_optional_text(const Json& value);

/// For writing: a whole number without a fraction, so 320 and not 320.0.
Json tidy_number(double number);

/// For writing: the value, or null.
template <class T>
Json or_null(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

/// For writing: an object of those members that are not null.
Json without_nulls(Json::object_t object);

}  // namespace fornelo::json
