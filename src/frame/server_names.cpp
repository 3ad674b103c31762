/*
 * Derives local file names from server addresses and builds the address of a suffixed picture. A
 * name is cut out of the address first and then checked, so folder parts never reach the stored
 * name.
 */
#include "frame/server_names.h"

#include <algorithm>

#include "engine/core/text.h"

namespace fornelo {

namespace {

bool has_image_extension(std::string_view name) {
    // Only the comparison uses lower case; "Photo.JPG" passes and keeps its spelling.
    const std::string lower = text::lower(name);
    return lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
}

// With a signed char, bytes above 127 would be negative and count as control characters.
bool is_forbidden(unsigned char letter) {
    return letter < ' ' || letter == '\x7f' || letter == '/' || letter == '\\';
}

}  // namespace

std::string_view last_segment(std::string_view address) {
    const auto slash = address.rfind('/');
    return slash == address.npos ? address : address.substr(slash + 1);
}

bool is_plain_file_name(std::string_view name) {
    constexpr std::size_t max_length = 255;
    // The test for a leading dot also rules out "." and "..".
    return !name.empty() && name.size() <= max_length && !name.starts_with('.') &&
           std::ranges::none_of(name, is_forbidden);
}

std::optional<std::string> image_file_name(std::string_view address) {
    const std::string_view name = last_segment(address);
    if (!is_plain_file_name(name) || !has_image_extension(name)) {
        return std::nullopt;
    }
    return std::string(name);
}

std::string with_png_suffix(std::string_view address, std::string_view suffix) {
    constexpr std::string_view extension = ".png";
    std::string suffixed(address);
    if (last_segment(address).ends_with(extension)) {
        // "a/b.png" with "-hd" becomes "a/b-hd.png", while "b.PNG" stays unchanged.
        suffixed.insert(suffixed.size() - extension.size(), suffix);
    }
    return suffixed;
}

}  // namespace fornelo
