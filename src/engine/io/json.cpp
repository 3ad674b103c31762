/*
 * Turns text into a JSON value under a bound on depth and a stop request, and reads values without
 * throwing on an unexpected type. `parse` scans the brackets first, then has the library send its
 * events to a builder that looks at the stop token. The readers are layered: the boolean tests
 * rest on `as_bool`, and the text forms on `as_string` and `dump`. A missing member comes back as
 * a shared null, so lookups can be chained without checks between them.
 */
#include "engine/io/json.h"

#include "engine/core/text.h"

// The definition that the `extern template` in json.h promises; without it, files that include
// that header could fail to link.
template class nlohmann::basic_json<>;

namespace fornelo::json {
namespace {

// Copying, comparing and writing a value all recurse, so depth must be bounded at the door.
constexpr int max_depth = 64;

bool is_too_deep(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    // Stops at the 65th bracket open at once. An unmatched closer can take the count below zero,
    // but the parser fails at that same closer, so nothing after it is built.
    for (std::size_t at = 0; at < text.size() && depth <= max_depth; ++at) {
        const char letter = text[at];
        if (letter == '"') {
            in_string = !in_string;
        } else if (in_string) {
            // Skips the escaped character, so that the quote in `\"` does not end the string and
            // brackets after it are not counted.
            at += letter == '\\' ? 1 : 0;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return depth > max_depth;
}

/// Builds the value as the library's own parse does, and gives up at the first event after a stop.
class StoppableBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    StoppableBuilder(Json& value, std::stop_token stop)
        : json_sax_dom_parser(value, /*allow_exceptions=*/false), stop_(std::move(stop)) {}

    // These handlers hide the base's rather than override them; `sax_parse` calls them because it
    // is a template on the builder's type. Returning false ends the parse.
    bool null() { return going() && json_sax_dom_parser::null(); }
    bool boolean(bool value) { return going() && json_sax_dom_parser::boolean(value); }
    bool number_integer(Json::number_integer_t value) {
        return going() && json_sax_dom_parser::number_integer(value);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return going() && json_sax_dom_parser::number_unsigned(value);
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return going() && json_sax_dom_parser::number_float(value, text);
    }
    bool string(Json::string_t& value) { return going() && json_sax_dom_parser::string(value); }
    bool key(Json::string_t& value) { return going() && json_sax_dom_parser::key(value); }
    bool start_object(std::size_t size) {
        return going() && json_sax_dom_parser::start_object(size);
    }
    bool start_array(std::size_t size) { return going() && json_sax_dom_parser::start_array(size); }

private:
    bool going() const { return !stop_.stop_requested(); }

    std::stop_token stop_;
};

}  // namespace

std::optional<Json> parse(std::string_view text, std::stop_token stop) {
    if (is_too_deep(text)) {
        return std::nullopt;
    }
    Json value;
    StoppableBuilder builder(value, std::move(stop));
    // A stop shows up as a false result, like a syntax error. The value may be half built by then,
    // so it is dropped.
    if (!Json::sax_parse(text, &builder) || builder.is_errored()) {
        return std::nullopt;
    }
    return std::make_optional(std::move(value));
}

std::string dump(const Json& value) {
    // -1 turns off line breaks and indentation, and `false` leaves non-ASCII characters as UTF-8
    // instead of escaping them.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    // Static, because the caller gets a reference that must outlive this call.
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

const Json::array_t& elements(const Json& list) {
    static const Json::array_t none;
    return list.is_array() ? list.get_ref<const Json::array_t&>() : none;
}

const Json::object_t& members(const Json& object) {
    static const Json::object_t none;
    return object.is_object() ? object.get_ref<const Json::object_t&>() : none;
}

bool is_set(const Json& value) {
    return !value.is_null() && !is_false(value);
}

bool is_true(const Json& value) {
    // An empty optional equals neither true nor false, so null, 0 and "true" fail both this test
    // and `is_false`.
    return as_bool(value) == true;
}

bool is_false(const Json& value) {
    return as_bool(value) == false;
}

std::optional<bool> as_bool(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<double> as_number(const Json& value) {
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<std::string> as_string(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<double> to_number(const Json& value) {
    return value.is_string() ? text::to_number(value.get<std::string>()) : as_number(value);
}

Json tidy_number(double number) {
    const auto whole = clamp_cast<int>(number);
    // 320.0 equals its whole part and becomes 320. 2.5 differs from 2, and 3e9 from any `int`, so
    // both stay floating-point.
    return whole == number ? Json(whole) : Json(number);
}

std::string to_text(const Json& value) {
    return to_optional_text(value).value_or("");
}

std::optional<std::string> to_optional_text(const Json& value) {
    if (value.is_number()) {
        return text::from_number(value.get<double>());
    }
    // Null goes through `as_string` to give nothing; in `dump` it would become the text "null".
    if (value.is_string() || value.is_null()) {
        return as_string(value);
    }
    return dump(value);
}

Json without_nulls(Json::object_t object) {
    // Only direct members are dropped; a null inside a nested object or list stays.
    std::erase_if(object, [](const auto& member) { return member.second.is_null(); });
    return object;
}

}  // namespace fornelo::json
