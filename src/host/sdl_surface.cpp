/*
 * Copies SDL surfaces into bitmaps, and lends bitmaps to SDL without a copy.
 */
#include "host/sdl_surface.h"

#include <cstring>

namespace fornelo {

Bitmap to_bitmap(const Surface& surface) {
    const bool is_rgba = surface && surface->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(surface && !is_rgba
                                ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                : nullptr);
    const SDL_Surface* rgba = is_rgba ? surface.get() : converted.get();
    if (!rgba) {
        return {};
    }
    Bitmap bitmap({rgba->w, rgba->h});
    // Row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    sizeof(Pixel) * rgba->w);
    }
    // This asks the original surface, since a converted one always has an alpha channel.
    if (surface->format->Amask != 0 || surface->format->palette || SDL_HasColorKey(surface.get())) {
        bitmap.premultiply();
    }
    return bitmap;
}

// The surface owns no pixels: the bitmap must outlive it, and SDL must not write through the cast.
Surface view_of(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels.data()), width, height, 8 * sizeof(Pixel),
        width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace fornelo
