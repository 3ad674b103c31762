#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace fornelo {

/// The graphics device. It is not called until something is really drawn.
class Renderer {
public:
    enum class Use { picture, target };

    virtual ~Renderer() = default;

    /// `none` when the device can't make it.
    virtual TextureId create_texture(PixelSize size, Use use) = 0;
    virtual void upload(TextureId texture, int left, int top, const Bitmap& bitmap) = 0;
    virtual void destroy_texture(TextureId texture) = 0;

    /// Clears the target and draws the list into it. The target `none` is the screen.
    virtual void draw(const DrawList& list, TextureId target) = 0;

    /// Waits until the target has been drawn.
    virtual Bitmap read_pixels(TextureId target) = 0;
};

}  // namespace fornelo
