#pragma once

#include <memory>

#include <SDL.h>

#include "engine/render/bitmap.h"

namespace fornelo {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The surface's pixels, multiplied by their alpha. Empty for a null surface.
Bitmap to_bitmap(const Surface& surface);

/// A surface over the bitmap's own memory, for SDL to read.
Surface view_of(const Bitmap& bitmap);

}  // namespace fornelo
