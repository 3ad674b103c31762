#pragma once

#include <optional>
#include <string_view>

#include "engine/ports/image_codec.h"

namespace fornelo {

/// JPEG through libjpeg: the size from its own reading of the header, and pixels scaled by its
/// DCT while they are decoded. Each call stands alone, so any thread may make it.
std::optional<PictureHeader> jpeg_header(std::string_view bytes);
std::optional<Bitmap> read_jpeg(std::string_view bytes, const DecodeRequest& request);

}  // namespace fornelo
