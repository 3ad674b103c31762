/*
 * Keeps one SDL window and its OpenGL renderer, and plays draw lists onto the screen or into
 * textures. Textures are known outside by id; a null lookup stands for the screen as a target and
 * for plain colour in a batch. Drawing and reading back leave the screen as the target again,
 * which present and finish rely on.
 */
#include "host/sdl_renderer.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace fornelo {
namespace {

// Equal size is all that is checked; the fields must also keep SDL_Vertex's order and types, since
// draw_batch casts the pointer.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "draw lists go to SDL as they are");

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Counts in whole sixteenths of the height, so that the sides are exactly 9:16. On 1920 by 1080,
// min(1920 / 9, 1032 / 16) = min(213, 64) = 64, which gives 576 by 1024.
PixelSize fitting_window_size() {
    constexpr int room_for_title_bar = 48;
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int sixteenth =
        std::max(1, std::min(desktop.w / 9, (desktop.h - room_for_title_bar) / 16));
    return {9 * sixteenth, 16 * sixteenth};
}

SDL_Window* open_window(PixelSize size) {
    // It stays hidden until it has something to show.
    constexpr Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow("Fornelo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags);
    if (!window) {
        fail("can't open a window");
    }
    return window;
}

/// SDL's software renderer is no choice: it lacks the blends.
SDL_Renderer* open_gl_renderer(SDL_Window* window) {
    // SDL turns batching off when a driver is picked by index, as below, unless this hint asks for
    // it before the renderer is made.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (const std::string_view wanted : {"opengles2", "opengl"}) {
        for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(index, &info) != 0 || info.name != wanted) {
                continue;
            }
            if (SDL_Renderer* renderer =
                    SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC)) {
                return renderer;
            }
        }
    }
    fail("OpenGL is not available");
}

// Colours come with alpha multiplied in, so the source is added whole and what lies below keeps 1
// - alpha of itself. Erase adds nothing: at alpha 0.25 the target keeps three quarters, its own
// alpha included.
SDL_BlendMode blend_mode_of(Blend blend) {
    if (blend == Blend::replace) {
        return SDL_BLENDMODE_NONE;
    }
    const SDL_BlendFactor source =
        blend == Blend::erase ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
    constexpr SDL_BlendFactor rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, rest, SDL_BLENDOPERATION_ADD, source, rest,
                                      SDL_BLENDOPERATION_ADD);
}

}  // namespace

SdlRenderer::Video::Video(Output output) {
    if (output == Output::offscreen) {
        // Override priority beats an SDL_VIDEODRIVER from the environment; the default priority
        // used for a window lets the environment win.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a window that nobody can see.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("there is no display");
    }
}

SdlRenderer::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Member order matters: SDL's video must be up before the window, and the window before its
// renderer. They go in reverse, also when a later step throws.
SdlRenderer::SdlRenderer(Output output, std::optional<PixelSize> size)
    : video_(output),
      window_(open_window(size ? *size : fitting_window_size()), SDL_DestroyWindow),
      renderer_(open_gl_renderer(window()), SDL_DestroyRenderer) {}

SdlRenderer::~SdlRenderer() = default;

SDL_Texture* SdlRenderer::find(TextureId texture) const {
    const auto found = textures_.find(texture);
    return found == textures_.end() ? nullptr : found->second;
}

TextureId SdlRenderer::create_texture(PixelSize size, Use use) {
    const int access = use == Use::target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture =
        SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height);
    if (!texture) {
        return TextureId::none;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Ids count up and are not used again, so the id of a destroyed texture finds nothing rather
    // than a newer texture.
    const TextureId id{++textures_made_};
    textures_[id] = texture;
    return id;
}

void SdlRenderer::upload(TextureId texture, int left, int top, const Bitmap& bitmap) {
    const SDL_Rect area{left, top, bitmap.size.width, bitmap.size.height};
    SDL_UpdateTexture(find(texture), &area, bitmap.pixels.data(), area.w * sizeof(Pixel));
}

void SdlRenderer::destroy_texture(TextureId texture) {
    if (const auto entry = textures_.extract(texture)) {
        SDL_DestroyTexture(entry.mapped());
    }
}

void SdlRenderer::draw(const DrawList& list, TextureId target) {
    SDL_SetRenderTarget(sdl(), find(target));
    if (!list.covers_target) {
        SDL_SetRenderDrawColor(sdl(), 0, 0, 0, target == TextureId::none ? 255 : 0);
        SDL_RenderClear(sdl());
    }
    for (const Batch& batch : list.batches) {
        draw_batch(list, batch);
    }
    SDL_RenderSetClipRect(sdl(), nullptr);
    SDL_SetRenderTarget(sdl(), nullptr);
}

void SdlRenderer::draw_batch(const DrawList& list, const Batch& batch) {
    const SDL_Rect clip{int(batch.clip.left), int(batch.clip.top), int(batch.clip.width()),
                        int(batch.clip.height())};
    SDL_RenderSetClipRect(sdl(), &clip);
    SDL_Texture* texture = find(batch.texture);
    // The blend mode belongs to the texture, and without one to the renderer, so it is set afresh
    // for each batch.
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend_mode_of(batch.blend));
    } else {
        SDL_SetRenderDrawBlendMode(sdl(), blend_mode_of(batch.blend));
    }
    // Without indices, each three vertices in a row make a triangle: six can make a rectangle.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.first_vertex]);
    SDL_RenderGeometry(sdl(), texture, vertices, static_cast<int>(batch.vertex_count), nullptr, 0);
}

Bitmap SdlRenderer::read_pixels(TextureId target) {
    SDL_SetRenderTarget(sdl(), find(target));
    // With a texture as target, output_size gives that texture's size, so the target has to be set
    // first.
    Bitmap bitmap(output_size());
    SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.size.width * sizeof(Pixel));
    SDL_SetRenderTarget(sdl(), nullptr);
    return bitmap;
}

PixelSize SdlRenderer::output_size() const {
    PixelSize size;
    SDL_GetRendererOutputSize(sdl(), &size.width, &size.height);
    return size;
}

void SdlRenderer::present() {
    SDL_RenderPresent(sdl());
}

// Reading a pixel back forces the queued drawing to be carried out first; the value is thrown
// away.
void SdlRenderer::finish() {
    constexpr SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(sdl(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

}  // namespace fornelo
