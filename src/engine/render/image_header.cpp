#include "engine/render/image_header.h"

namespace fornelo {
namespace {

constexpr std::uint64_t max_side = 8192;
constexpr std::uint64_t max_area = 4096 * 4096;

/// Bytes past the end count as 0.
std::uint64_t big_endian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint64_t value = 0;
    for (std::size_t at = offset; at < offset + length; ++at) {
        value = value << 8 | (at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0);
    }
    return value;
}

std::optional<PixelSize> plausible(std::uint64_t width, std::uint64_t height) {
    if (width > max_side || height > max_side || width * height > max_area || width * height == 0) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

/// Walks the segments (marker, length, content) up to the one that starts a frame.
std::optional<PixelSize> jpeg_size(std::string_view bytes) {
    constexpr std::uint64_t baseline_frame = 0xFFC0;
    constexpr std::uint64_t progressive_frame = 0xFFC2;
    for (std::size_t at = 2; big_endian(bytes, at, 1) == 0xFF;
         at += 2 + big_endian(bytes, at + 2, 2)) {
        const std::uint64_t marker = big_endian(bytes, at, 2);
        if (marker >= baseline_frame && marker <= progressive_frame) {
            return plausible(big_endian(bytes, at + 7, 2), big_endian(bytes, at + 5, 2));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> declared_image_size(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) {
        return plausible(big_endian(bytes, 16, 4), big_endian(bytes, 20, 4));
    }
    return bytes.starts_with("\xFF\xD8") ? jpeg_size(bytes) : std::nullopt;
}

bool has_picture_end(std::string_view bytes) {
    // The last chunk of a PNG: no data, its type and its checksum.
    constexpr std::string_view png_end("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    return bytes.ends_with(png_end) || bytes.ends_with("\xFF\xD9");
}

}  // namespace fornelo
