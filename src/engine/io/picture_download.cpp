#include "engine/io/picture_download.h"

#include <array>

#include "engine/core/text.h"

namespace fornelo {
namespace {

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";

using CrcTable = std::array<std::uint32_t, 256>;

constexpr CrcTable make_crc_table() {
    constexpr std::uint32_t polynomial = 0xEDB88320;
    CrcTable table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? polynomial ^ (crc >> 1) : crc >> 1;
        }
        table[byte] = crc;
    }
    return table;
}

std::uint32_t crc32(std::string_view bytes) {
    static constexpr CrcTable table = make_crc_table();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFF;
}

std::uint32_t big_endian_32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(0, 4)) {
        value = value << 8 | byte;
    }
    return value;
}

/// Every chunk whole and with its checksum, up to the closing one, which ends the file. A cut
/// inside the picture data would otherwise go unnoticed by a decoder that stops at its last row.
bool is_whole_png(std::string_view bytes) {
    constexpr std::size_t frame_length = 12;  // The length, the type and the checksum.
    std::size_t at = png_signature.size();
    while (bytes.size() - at >= frame_length) {
        const std::uint64_t length = big_endian_32(bytes.substr(at));
        if (length > bytes.size() - at - frame_length) {
            return false;
        }
        const std::string_view typed = bytes.substr(at + 4, 4 + length);
        if (crc32(typed) != big_endian_32(bytes.substr(at + 8 + length))) {
            return false;
        }
        at += frame_length + length;
        if (typed.starts_with("IEND")) {
            return at == bytes.size();
        }
    }
    return false;
}

/// A JPEG ends with its end-of-image marker.
bool is_whole_jpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8") && bytes.ends_with("\xFF\xD9");
}

bool is_whole_of_named_kind(std::string_view file_name, std::string_view bytes) {
    const std::string name = text::lower(file_name);
    if (name.ends_with(".png")) {
        return bytes.starts_with(png_signature) && is_whole_png(bytes);
    }
    return (name.ends_with(".jpg") || name.ends_with(".jpeg")) && is_whole_jpeg(bytes);
}

}  // namespace

bool is_whole_picture(const ImageCodec& codec, std::string_view file_name, std::string_view bytes) {
    // Its pixels are decoded where it is shown: here only its header is read, as its decoder
    // reads it.
    if (!is_whole_of_named_kind(file_name, bytes)) {
        return false;
    }
    const auto header = codec.header_of(bytes);
    return header && bytes.size() <= most_honest_bytes(*header);
}

Download picture_download(const ImageCodec& codec, PictureShelf& shelf, std::string url,
                          std::string filename, std::function<bool(const HttpReply&)> accept) {
    const std::string name = filename;
    return {.url = std::move(url),
            .filename = std::move(filename),
            .accept = [&codec, &shelf, name, accept = std::move(accept)](const HttpReply& reply) {
                return (!accept || accept(reply)) &&
                       is_whole_picture(codec, name, reply.response) &&
                       shelf.admit(name, reply.response.size());
            }};
}

}  // namespace fornelo
