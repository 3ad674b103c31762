#pragma once

#include <filesystem>

#include "engine/ports/image_codec.h"

namespace fornelo {

/// Reads pictures with libpng and libjpeg themselves, and writes them through SDL_image.
class PictureCodec : public ImageCodec {
public:
    PictureCodec();

    std::optional<PictureHeader> header_of(std::string_view bytes) const override;
    std::optional<Bitmap> decode(std::string_view bytes,
                                 const DecodeRequest& request = {}) const override;
    std::optional<std::string> encode_jpeg(const Bitmap& bitmap) const override;

    /// For an opaque bitmap, such as a screenshot.
    static bool save_png(const Bitmap& bitmap, const std::filesystem::path& file);
};

}  // namespace fornelo
