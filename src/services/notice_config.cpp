#include "services/notice_config.h"

#include "engine/core/text.h"
#include "engine/io/json.h"

namespace fornelo {
namespace {

// Far more than a notice needs; they keep a monstrous reply from stalling a frame.
constexpr std::size_t max_text_bytes = 4096;
constexpr std::size_t max_lines = 30;

/// The pieces between the separators, empty ones too.
std::vector<std::string> my_split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

/// Any other scheme could start another app, or open a local file.
std::optional<std::string> web_address(const Json& value) {
    const std::string url = json::as_string(value).value_or("");
    const std::string lower = text::lower(url);
    const bool is_web = lower.starts_with("https://") || lower.starts_with("http://");
    return is_web ? std::optional(url) : std::nullopt;
}

}  // namespace

std::optional<NoticeConfig> read_notice_config(const Json& reply) {
    const std::optional<std::string> text = json::to_optional_text(json::member(reply, "t"));
    if (!text) {
        return std::nullopt;
    }
    const auto number = [&](std::string_view key) {
        return json::to_number(json::member(reply, key)).value_or(0);
    };
    auto lines = my_split(text->substr(0, max_text_bytes), R"(\n)");
    lines.resize(std::min(lines.size(), max_lines));
    return NoticeConfig{.lines = std::move(lines),
                        .close_time = number("ttc"),
                        .y_offset = number("y"),
                        .privacy_url = web_address(json::member(reply, "pp")),
                        .notify = number("n") > 0};
}

}  // namespace fornelo
