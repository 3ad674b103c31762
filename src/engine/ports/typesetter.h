#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace fornelo {

enum class Font {
    regular,  ///< Open Sans, the system font.
    bold,     ///< Open Sans Bold, the bold system font.
    rounded,  ///< Fredoka One where the system has it, else Quicksand Bold.
};

/// Measures and draws single lines of UTF-8 text.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual bool has(Font font) = 0;

    /// The line's width and the font's line height, at a font size of 1.
    virtual Size measure(Font font, const std::string& line) = 0;

    /// The line in white on nothing.
    virtual Bitmap rasterise(Font font, int pixel_size, const std::string& line) = 0;
};

}  // namespace fornelo
