#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace fornelo {

/// Turns the bytes of picture files into pixels and back.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// Reads PNG and JPEG. It is called from several threads at once.
    virtual std::optional<Bitmap> decode(std::string_view bytes) const = 0;

    virtual std::optional<std::string> encode_jpeg(const Bitmap& bitmap) const = 0;
};

}  // namespace fornelo
