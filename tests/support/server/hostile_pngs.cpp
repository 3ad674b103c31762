/*
 * Builds PNGs of 88 x 88 pixels in stages: a painter gives the colours, `raw_rows` lays them out
 * behind filter bytes, `compressed` deflates them and `png_of` wraps the result in chunks. A fault
 * can be put in at one stage while the later ones do their usual work, which is why the chunk
 * checksums still match. Two further functions add chunks to a finished PNG, which they cut at
 * fixed offsets.
 */
#include "support/server/hostile_pngs.h"

#include <cstdint>
#include <functional>

#include <zlib.h>

namespace fornelo {

namespace {

constexpr int side = 88;
constexpr int channels = 4;
constexpr std::size_t row_bytes = 1 + side * channels;  ///< Its filter, then its pixels.

/// Straight alpha: red, green, blue, alpha.
using Painter = std::function<std::uint32_t(int x, int y)>;

// The highest byte goes first, as in all PNG numbers; for a pixel this also gives the order red,
// green, blue, alpha.
void append_big_endian(std::string& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        bytes.push_back(char((value >> shift) & 0xFF));
    }
}

// The length counts the data alone, while the checksum covers the type as well.
void append_chunk(std::string& png, std::string_view type, const std::string& data) {
    append_big_endian(png, std::uint32_t(data.size()));
    const std::string body = std::string(type) + data;
    png += body;
    const auto* start = reinterpret_cast<const Bytef*>(body.data());
    append_big_endian(png, std::uint32_t(crc32(0, start, uInt(body.size()))));
}

std::string compressed(const std::string& raw) {
    // This is room enough for the worst case. `compress` then sets `length` to the size really
    // used.
    uLongf length = compressBound(uLong(raw.size()));
    std::string packed(length, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &length,
             reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    packed.resize(length);
    return packed;
}

/// The picture's rows as they are before compression, the first `rows` of them.
std::string raw_rows(const Painter& paint, int rows, char filter = 0) {
    std::string raw;
    for (int y = 0; y < rows; ++y) {
        raw.push_back(filter);
        for (int x = 0; x < side; ++x) {
            append_big_endian(raw, paint(x, y));
        }
    }
    return raw;
}

/// A PNG of 8-bit RGBA whose one IDAT holds `data`, with right checksums whatever it holds.
std::string png_of(const std::string& data) {
    std::string png("\x89PNG\r\n\x1A\n", 8);
    std::string header;
    append_big_endian(header, side);
    append_big_endian(header, side);
    // The explicit 5 keeps the zero bytes, the first of which would otherwise end the string.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no interlace.
    append_chunk(png, "IHDR", header);
    append_chunk(png, "IDAT", data);
    append_chunk(png, "IEND", "");
    return png;
}

constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t clear = 0;

/// A white disc as wide as the picture, as an honest close button draws.
std::uint32_t disc(int x, int y) {
    // Distances are doubled to stay in whole numbers, as the centre lies between pixels 43 and 44.
    // A corner has dx and dy of 87 in size, and 15138 is more than 7744, so it is clear.
    const int dx = 2 * x + 1 - side;
    const int dy = 2 * y + 1 - side;
    return dx * dx + dy * dy <= side * side ? white : clear;
}

/// The disc, with its compressed data garbled past the stream's header.
std::string garbled() {
    std::string data = compressed(raw_rows(disc, side));
    // Leaves the stream's two header bytes and its four checksum bytes at the end as they were.
    for (std::size_t at = 2; at + 4 < data.size(); ++at) {
        data[at] = char(data[at] ^ 0x5A);
    }
    return png_of(data);
}

}  // namespace

std::string padded_png(const std::string& png, std::size_t length) {
    constexpr std::size_t end_chunk = 12;
    constexpr std::size_t frame = 12;
    std::string padded = png.substr(0, png.size() - end_chunk);
    // A chunk takes 12 bytes besides its data, so `length` must exceed the picture's size by at
    // least 12: from 1000 to 5000 bytes takes 3988 of data. The small first letter marks the chunk
    // as one that a decoder may skip.
    append_chunk(padded, "prVt", std::string(length - png.size() - frame, 'p'));
    return padded + png.substr(png.size() - end_chunk);
}

std::string with_empty_chunks(const std::string& png, int chunks) {
    // The signature and the header chunk.
    constexpr std::size_t header_end = 8 + 25;
    std::string heavy = png.substr(0, header_end);
    for (int chunk = 0; chunk < chunks; ++chunk) {
        append_chunk(heavy, "prVt", {});
    }
    return heavy + png.substr(header_end);
}

std::string white_disc_png() {
    return png_of(compressed(raw_rows(disc, side)));
}

std::vector<UnseenClose> damaged_closes() {
    // PNG defines row filters 0 to 4 only.
    constexpr char no_such_filter = 9;
    constexpr int cut_at_row = 4;
    return {
        {"garbled data", garbled()},
        {"unknown row filters", png_of(compressed(raw_rows(disc, side, no_such_filter)))},
        {"data that stops after 4 rows", png_of(compressed(raw_rows(disc, cut_at_row)))},
        {"data that goes on past the last row", png_of(compressed(raw_rows(disc, 2 * side)))},
    };
}

std::vector<UnseenClose> unseen_closes() {
    const auto dot = [](int x, int y) {
        constexpr int dot_side = 4;
        // This gives 42, so the dot covers pixels 42 to 45 both ways.
        const int from = (side - dot_side) / 2;
        const bool inside = x >= from && x < from + dot_side && y >= from && y < from + dot_side;
        return inside ? white : clear;
    };
    std::vector<UnseenClose> closes = damaged_closes();
    closes.push_back(
        {"transparent", png_of(compressed(raw_rows([](int, int) { return clear; }, side)))});
    // Coordinates are not negative, so the sum is 0 in the top left corner alone.
    closes.push_back(
        {"one pixel", png_of(compressed(raw_rows(
                          [](int x, int y) { return x + y == 0 ? white : clear; }, side)))});
    closes.push_back({"a dot of 4 x 4", png_of(compressed(raw_rows(dot, side)))});
    return closes;
}

}  // namespace fornelo
