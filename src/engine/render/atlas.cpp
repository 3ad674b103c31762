/*
 * Packs small pictures into large square textures, row by row, and remembers by name where each
 * one lies. Adding a picture frames it with its own edge pixels, finds or opens a shelf, uploads
 * it at the shelf's free end and records the coordinates of the unframed part. The destructor
 * destroys the pages through the renderer, which must therefore outlive the atlas.
 */
#include "engine/render/atlas.h"

namespace fornelo {
namespace {

constexpr int page_side = 2048;
constexpr int largest_side_taken = 200;
constexpr int shelf_step = 16;

// Filtering reads a pixel beyond a picture's edge; it must find the picture's own colour there.
constexpr int margin = 1;

}  // namespace

Atlas::~Atlas() {
    for (const TextureId page : pages_) {
        renderer_.destroy_texture(page);
    }
}

bool Atlas::takes(PixelSize size) {
    return size.width <= largest_side_taken && size.height <= largest_side_taken;
}

const TextureRegion* Atlas::find(const std::string& name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : &found->second;
}

const TextureRegion& Atlas::add(const std::string& name, const Bitmap& bitmap) {
    const Bitmap framed = bitmap.extruded(margin);
    Shelf& shelf = shelf_for(framed.size);
    renderer_.upload(shelf.page, shelf.used_width, shelf.top, framed);

    const auto share = [](int pixels) { return static_cast<double>(pixels) / page_side; };
    const Box uv = Box::at({share(shelf.used_width + margin), share(shelf.top + margin)},
                           {share(bitmap.size.width), share(bitmap.size.height)});
    // The upload and the coordinates above both start at the old width, so it may grow only now.
    shelf.used_width += framed.size.width;
    return regions_[name] = {shelf.page, uv};
}

Atlas::Shelf& Atlas::shelf_for(PixelSize size) {
    // Rounded up to a multiple of 16, so that near heights share a shelf: 21 becomes 32.
    const int height = (size.height + shelf_step - 1) / shelf_step * shelf_step;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used_width + size.width <= page_side) {
            return shelf;
        }
    }
    // With no shelf yet, the top counts as 2048, which makes the first picture open a page.
    int top = shelves_.empty() ? page_side : shelves_.back().top + shelves_.back().height;
    if (top + height > page_side) {
        pages_.push_back(renderer_.create_texture({page_side, page_side}, Renderer::Use::picture));
        top = 0;
    }
    return shelves_.emplace_back(Shelf{pages_.back(), top, height});
}

}  // namespace fornelo
