#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ports/renderer.h"

namespace fornelo {

/// Where a picture's pixels are on the graphics device.
struct TextureRegion {
    TextureId texture = TextureId::none;
    Box uv{0, 0, 1, 1};
    bool opaque = false;
};

/// Small bundled pictures share large textures, so that a pizza of many toppings is one draw call.
/// A picture keeps its place for good; the bundle is finite, and so is the atlas.
class Atlas {
public:
    explicit Atlas(Renderer& renderer) : renderer_(renderer) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    static bool takes(PixelSize size);

    const TextureRegion* find(const std::string& name) const;
    const TextureRegion& add(const std::string& name, const Bitmap& bitmap);

private:
    /// A row of a page, filled from the left with pictures of about one height.
    struct Shelf {
        TextureId page;
        int top;
        int height;
        int used_width = 0;
    };

    Shelf& shelf_for(PixelSize size);

    Renderer& renderer_;
    std::vector<TextureId> pages_;
    std::vector<Shelf> shelves_;
    std::map<std::string, TextureRegion> regions_;
};

}  // namespace fornelo
