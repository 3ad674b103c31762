#pragma once

#include "host/sdl_renderer.h"

namespace fornelo {

/// The game's renderer without a window. It starts OpenGL only when something is drawn, which
/// most tests never do.
class OffscreenRenderer : public Renderer {
public:
    explicit OffscreenRenderer(PixelSize size) : size_(size) {}

    TextureId create_texture(PixelSize size, Use use) override {
        return real().create_texture(size, use);
    }
    void upload(TextureId texture, int left, int top, const Bitmap& bitmap) override {
        real().upload(texture, left, top, bitmap);
    }
    void destroy_texture(TextureId texture) override { real().destroy_texture(texture); }
    void draw(const DrawList& list, TextureId target) override { real().draw(list, target); }
    Bitmap read_pixels(TextureId target) override { return real().read_pixels(target); }

    PixelSize size() const { return size_; }
    SdlRenderer& real() {
        return real_ ? *real_ : real_.emplace(SdlRenderer::Output::offscreen, size_);
    }

private:
    PixelSize size_;
    std::optional<SdlRenderer> real_;
};

}  // namespace fornelo
