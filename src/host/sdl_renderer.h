#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/ports/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace fornelo {

/// Draws through SDL on OpenGL, into a window or, without a display, into memory.
class SdlRenderer : public Renderer {
public:
    enum class Output { window, offscreen };

    /// Without a size, the largest 9:16 window that fits the desktop. Throws when there is no
    /// display or no OpenGL.
    SdlRenderer(Output output, std::optional<PixelSize> size);
    ~SdlRenderer() override;

    TextureId create_texture(PixelSize size, Use use) override;
    void upload(TextureId texture, int left, int top, const Bitmap& bitmap) override;
    void destroy_texture(TextureId texture) override;
    void draw(const DrawList& list, TextureId target) override;
    Bitmap read_pixels(TextureId target) override;

    PixelSize output_size() const;

    /// Shows what was drawn to the screen.
    void present();

    /// Waits until what was drawn to the screen is there, for measuring.
    void finish();

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* sdl() const { return renderer_.get(); }
    SDL_Texture* find(TextureId texture) const;

private:
    struct Video {
        explicit Video(Output output);
        ~Video();
    };

    void draw_batch(const DrawList& list, const Batch& batch);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;  ///< It owns the textures.
    std::map<TextureId, SDL_Texture*> textures_;
    std::uint64_t textures_made_ = 0;
};

}  // namespace fornelo
