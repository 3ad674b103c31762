#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/decode_memory.h"

namespace fornelo {

/// The largest picture that is decoded, whoever sent it: a larger one is refused before any of
/// its pixels is.
inline constexpr int max_picture_side = 8192;
inline constexpr std::size_t max_picture_pixels = 4096 * 4096;

/// More scans than any encoder writes: a progressive JPEG of more is refused, for each scan costs
/// a pass over the whole picture.
inline constexpr int max_picture_scans = 100;

/// Bytes: a picture's header lies within them, or the picture is refused.
inline constexpr std::size_t picture_header_room = 256 << 10;

inline bool is_plausible(PixelSize size) {
    return size.width > 0 && size.height > 0 && size.width <= max_picture_side &&
           size.height <= max_picture_side &&
           std::size_t(size.width) * std::size_t(size.height) <= max_picture_pixels;
}

/// What a picture's header tells of it.
struct PictureHeader {
    PixelSize size;

    /// The bytes of its pixels as its file holds them before compression: no honest file of the
    /// picture is much longer.
    std::size_t raw_bytes = 0;

    /// Whether it is a progressive JPEG, whose decoder holds all of its coefficients at once.
    bool progressive = false;

    /// The memory that its decoder holds beside the decoded pixels, at most: the coefficients
    /// of a progressive JPEG at full size, the full rows of a PNG.
    std::size_t decoding_bytes = 0;

    bool operator==(const PictureHeader&) const = default;
};

/// The bytes that an honest file of the picture may take at most: its raw pixels, what
/// compression may add to them, and room for the chunks or segments beside them.
inline std::size_t most_honest_bytes(const PictureHeader& header) {
    constexpr std::size_t compression_overhead = 64;  ///< One byte more in so many, at most.
    return header.raw_bytes + header.raw_bytes / compression_overhead + picture_header_room;
}

struct DecodeRequest {
    /// The decoder may give a smaller picture, none of whose sides is below this; {} for the full
    /// size. A JPEG is scaled while it is decoded, so that its full size never is in memory.
    PixelSize at_least;

    /// Asked when the picture is no longer wanted: the decoding ends soon after, without it.
    std::stop_token stop;

    /// When given, the decoding waits there for room for the memory that the header says it
    /// takes, and a picture that could never have it is refused.
    DecodeMemory* memory = nullptr;
};

/// Room for the decoding of a picture, as its request asks: always when it names no memory.
/// Absent when the picture is refused or stopped meanwhile.
inline std::optional<DecodeMemory::Admission> room_for(const PictureHeader& header,
                                                       const DecodeRequest& request) {
    if (!request.memory) {
        return DecodeMemory::Admission();
    }
    return request.memory->admit(header.decoding_bytes, request.stop);
}

/// Turns the bytes of picture files into pixels and back. It is called from several threads at
/// once.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// The header of a PNG or JPEG, as its decoder reads it from the first `picture_header_room`
    /// bytes. Absent for any other file, and over the bounds above.
    virtual std::optional<PictureHeader> header_of(std::string_view bytes) const = 0;

    /// The size that the header declares.
    std::optional<PixelSize> size_of(std::string_view bytes) const {
        const auto header = header_of(bytes);
        return header ? std::optional(header->size) : std::nullopt;
    }

    /// Absent when the picture is damaged, cut short, over the bounds, or stopped. A failed
    /// allocation of the pixels throws.
    virtual std::optional<Bitmap> decode(std::string_view bytes,
                                         const DecodeRequest& request = {}) const = 0;

    virtual std::optional<std::string> encode_jpeg(const Bitmap& bitmap) const = 0;
};

}  // namespace fornelo
