#pragma once

#include <optional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace fornelo {

/// The size that the start of a PNG or JPEG file declares. Absent for any other file, and for a
/// picture too large to be meant.
std::optional<PixelSize> declared_image_size(std::string_view bytes);

/// Whether the bytes end as a PNG or a JPEG file ends. One that was cut short does not.
bool has_picture_end(std::string_view bytes);

}  // namespace fornelo
