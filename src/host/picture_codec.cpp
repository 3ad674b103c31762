/*
 * Tells PNG from JPEG by the first bytes and hands the data to the matching reader; anything else
 * gives nullopt. Saving goes through an SDL surface laid over the bitmap.
 */
#include "host/picture_codec.h"

#include <SDL_image.h>

#include "host/jpeg_reader.h"
#include "host/png_reader.h"
#include "host/sdl_surface.h"

namespace fornelo {
namespace {

bool is_png(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

bool is_jpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8");
}

}  // namespace

PictureCodec::PictureCodec() {
    // Saving does this too, but not safely on several threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<PictureHeader> PictureCodec::header_of(std::string_view bytes) const {
    if (is_png(bytes)) {
        return png_header(bytes);
    }
    return is_jpeg(bytes) ? jpeg_header(bytes) : std::nullopt;
}

std::optional<Bitmap> PictureCodec::decode(std::string_view bytes,
                                           const DecodeRequest& request) const {
    if (is_png(bytes)) {
        return read_png(bytes, request);
    }
    return is_jpeg(bytes) ? read_jpeg(bytes, request) : std::nullopt;
}

std::optional<std::string> PictureCodec::encode_jpeg(const Bitmap& bitmap) const {
    constexpr int quality = 92;
    constexpr std::size_t room_for_headers = 4096;
    const Surface surface = view_of(bitmap);
    // Room for the raw pixels plus headers: a 100 by 100 bitmap gets 40000 + 4096 bytes. The extra
    // also keeps the buffer from being empty, which SDL_RWFromMem refuses.
    std::string bytes(bitmap.pixels.size() * sizeof(Pixel) + room_for_headers, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = surface && IMG_SaveJPG_RW(surface.get(), stream, SDL_FALSE, quality) == 0;
    // The stream is still open after saving (SDL_FALSE) because its position tells how many bytes
    // were written; the string is cut to that before the stream is closed.
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return encoded ? std::optional(std::move(bytes)) : std::nullopt;
}

bool PictureCodec::save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface = view_of(bitmap);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace fornelo
