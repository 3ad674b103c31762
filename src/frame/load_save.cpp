/*
 * Stores a table as plain text records and rebuilds it from them. Save writes each simple member
 * as one record and each entry of an object or list as a record under the outer key; Load splits
 * the text at the record end and puts the records back one by one. Types are not stored but
 * inferred from the text, so the string "12" comes back as a number, and a list comes back as an
 * object with the keys "1", "2" and so on.
 */
#include "frame/load_save.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/io/json.h"

namespace fornelo {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // Only one leading separator is dropped: "~~a" split at "~" gives an empty field and then "a".
    if (text.starts_with(separator)) {
        text.remove_prefix(separator.size());
    }
    while (!text.empty()) {
        // An empty separator would be found at position 0 each time and the loop would never end,
        // so the whole text becomes one field.
        const auto end = separator.empty() ? std::string_view::npos : text.find(separator);
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + separator.size());
    }
    return fields;
}

namespace load_save {
namespace {

constexpr std::string_view record_end = "~";
constexpr std::string_view nesting_mark = ":";
constexpr std::string_view value_mark = "<=>";

/// Nothing for what the format can't hold.
std::string write_record(std::string_view key, const Json& value) {
    // Save writes the entries of an object or list itself; one nested a level deeper is dropped
    // here.
    if (value.is_null() || value.is_structured()) {
        return "";
    }
    return fmt::format("{}{}{}{}", key, value_mark, json::to_text(value), record_end);
}

Json read_value(const std::string& field) {
    if (field == "true" || field == "false") {
        return field == "true";
    }
    const auto number = text::to_number(field);
    return number ? Json(*number) : Json(field);
}

/// Two spellings of one number are one key.
std::string read_key(const std::string& field) {
    return json::to_text(read_value(field));
}

void read_record(std::string_view record, Json& table) {
    // "a:b<=>5" splits into "a" and "b<=>5", so the key and value are at index 1; "b<=>5" alone
    // has them at index 0.
    const bool nested = text::contains(record, nesting_mark);
    const auto levels = split(record, nesting_mark);
    const std::size_t depth = nested ? 1 : 0;
    if (levels.size() <= depth) {
        return;
    }
    const auto fields = split(levels[depth], value_mark);
    // "a<=>" yields a single field and is skipped.
    if (fields.size() < 2) {
        return;
    }
    Json& holder = nested ? table[read_key(levels[0])] : table;
    // A new outer key starts as null, and an earlier record may have given it a simple value;
    // either is replaced by an object.
    if (!holder.is_object()) {
        holder = Json::object();
    }
    holder[read_key(fields[0])] = read_value(fields[1]);
}

}  // namespace

bool Save(Runtime& runtime, const Json& table, std::string_view name) {
    std::string content;
    for (const auto& [key, value] : json::members(table)) {
        content += write_record(key, value);
        for (const auto& [inner_key, inner_value] : json::members(value)) {
            content +=
                write_record(fmt::format("{}{}{}", key, nesting_mark, inner_key), inner_value);
        }
        int position = 0;
        for (const Json& element : json::elements(value)) {
            // The position advances for a null element too, so [7, null, 9] keeps 9 under key 3.
            content += write_record(fmt::format("{}{}{}", key, nesting_mark, ++position), element);
        }
    }
    return runtime.files.write(name, content);
}

Json Load(Runtime& runtime, std::string_view name, Directory directory) {
    const auto content = runtime.files.read(name, directory, state_file_limit);
    if (!content) {
        runtime.device.print("No data to load yet.");
        return nullptr;
    }
    Json table = Json::object();
    for (const std::string& record : split(*content, record_end)) {
        read_record(record, table);
    }
    return table;
}

}  // namespace load_save
}  // namespace fornelo
