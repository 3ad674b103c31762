#pragma once

#include <optional>
#include <string_view>

#include "engine/ports/image_codec.h"

namespace fornelo {

/// PNG through libpng, text and unknown chunks unread. Each call stands alone, so any thread may
/// make it.
std::optional<PictureHeader> png_header(std::string_view bytes);
std::optional<Bitmap> read_png(std::string_view bytes, const DecodeRequest& request);

}  // namespace fornelo
