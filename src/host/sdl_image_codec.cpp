/*
 * Turns picture bytes into a Bitmap with alpha already multiplied in, and bitmaps into JPEG bytes
 * or a PNG file, all by way of SDL surfaces.
 */
#include "host/sdl_image_codec.h"

#include <SDL_image.h>

#include "host/sdl_surface.h"

namespace fornelo {

SdlImageCodec::SdlImageCodec() {
    // Loading does this too, but not safely on several threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Bitmap> SdlImageCodec::decode(std::string_view bytes) const {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes the load close the stream, even when it fails. A failed load gives a null
    // surface, which comes out as an empty bitmap and so as nullopt.
    Bitmap bitmap = to_bitmap(Surface(IMG_Load_RW(stream, SDL_TRUE)));
    return bitmap.pixels.empty() ? std::nullopt : std::optional(std::move(bitmap));
}

std::optional<std::string> SdlImageCodec::encode_jpeg(const Bitmap& bitmap) const {
    constexpr int quality = 92;
    constexpr std::size_t room_for_headers = 4096;
    const Surface surface = view_of(bitmap);
    std::string bytes(bitmap.pixels.size() * sizeof(Pixel) + room_for_headers, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_FALSE leaves the stream open, as its position is the JPEG's length.
    const bool encoded = surface && IMG_SaveJPG_RW(surface.get(), stream, SDL_FALSE, quality) == 0;
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return encoded ? std::optional(std::move(bytes)) : std::nullopt;
}

bool SdlImageCodec::save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface = view_of(bitmap);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace fornelo
