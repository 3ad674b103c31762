/*
 * Opens a font twice on first use, measures lines with one handle at a fixed size and draws with
 * the other at the size asked for. A font that can't be opened measures as zero and draws as an
 * empty bitmap.
 */
#include "host/sdl_typesetter.h"

#include <SDL_ttf.h>

#include "host/sdl_surface.h"

namespace fornelo {
namespace {

// Lines are measured at one large size, so that a layout is the same on every screen.
constexpr int measuring_size = 128;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

std::filesystem::path file_of(Font font, const std::filesystem::path& folder) {
    if (font != Font::rounded) {
        return folder / (font == Font::bold ? "OpenSans-Bold.ttf" : "OpenSans-Regular.ttf");
    }
    std::error_code ignored;
    const auto first_choice = folder / "FredokaOne-Regular.ttf";
    return exists(first_choice, ignored) ? first_choice : folder / "Quicksand-Bold.ttf";
}

FontHandle open(const std::filesystem::path& file) {
    FontHandle font(TTF_OpenFont(file.c_str(), measuring_size), TTF_CloseFont);
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return font;
}

}  // namespace

// Two handles, because rasterise changes the size of its own and must not disturb the measuring.
struct SdlTypesetter::Face {
    FontHandle measuring;
    FontHandle drawing;
};

SdlTypesetter::SdlTypesetter(std::filesystem::path folder) : folder_(std::move(folder)) {
    TTF_Init();
}

SdlTypesetter::~SdlTypesetter() {
    // Fonts must be closed before TTF_Quit; left to the map's own destructor, that would come
    // after it.
    faces_.clear();
    TTF_Quit();
}

SdlTypesetter::Face& SdlTypesetter::face(Font font) {
    auto& face = faces_[font];
    if (!face) {
        const auto file = file_of(font, folder_);
        // A failed open is kept as null handles, so a missing file is not tried again.
        face = std::make_unique<Face>(Face{open(file), open(file)});
    }
    return *face;
}

bool SdlTypesetter::has(Font font) {
    return face(font).measuring && face(font).drawing;
}

Size SdlTypesetter::measure(Font font, const std::string& line) {
    if (!has(font)) {
        return {};
    }
    TTF_Font* measuring = face(font).measuring.get();
    int width = 0;
    TTF_SizeUTF8(measuring, line.c_str(), &width, nullptr);
    // Sizes are for a font of size 1: 320 wide at 128 gives 2.5, so 100 at size 40.
    return {double(width) / measuring_size, double(TTF_FontHeight(measuring)) / measuring_size};
}

Bitmap SdlTypesetter::rasterise(Font font, int pixel_size, const std::string& line) {
    constexpr SDL_Color white{255, 255, 255, 255};
    if (!has(font) || TTF_SetFontSize(face(font).drawing.get(), pixel_size) != 0) {
        return {};
    }
    return to_bitmap(
        Surface(TTF_RenderUTF8_Blended(face(font).drawing.get(), line.c_str(), white)));
}

}  // namespace fornelo
