#include "engine/render/texture.h"

#include "engine/render/textures.h"

namespace fornelo {

Texture::Texture(Textures& textures, PixelSize pixels, double density)
    : textures_(textures), pixels_(pixels), density_(density) {
    textures_.bytes_ += pixels_.bytes();
}

Texture::~Texture() {
    textures_.bytes_ -= pixels_.bytes();
    if (region_ && !belongs_in_atlas()) {
        textures_.renderer_.destroy_texture(region_->texture);
    }
}

const TextureRegion& Texture::make_resident() {
    Renderer& renderer = textures_.renderer_;
    if (bundled_file_.empty() && !bitmap_.valid()) {
        return region_.emplace(renderer.create_texture(pixels_, Renderer::Use::target));
    }
    if (const TextureRegion* packed = textures_.atlas_.find(bundled_file_)) {
        return region_.emplace(*packed);
    }
    static const TextureRegion not_yet;
    if (decoded_off_frame_ && (!decoded_ || !textures_.may_upload(pixels_.bytes()))) {
        return not_yet;
    }

    std::optional<Bitmap> decoded_now;
    const std::optional<Bitmap>& bitmap =
        bitmap_.valid() ? bitmap_.get() : (decoded_now = textures_.decode_bundled(bundled_file_));
    // The pixels are on the device from now on, or never.
    const auto release = [this] { bitmap_ = {}; };
    if (!bitmap) {
        if (!decoded_off_frame_) {
            textures_.errors_.missing_asset.emit(bundled_file_);
        }
        release();
        return region_.emplace();
    }
    if (belongs_in_atlas()) {
        region_.emplace(textures_.atlas_.add(bundled_file_, *bitmap));
        release();
        return *region_;
    }
    region_ = {.texture = renderer.create_texture(bitmap->size, Renderer::Use::picture),
               .opaque = bitmap->is_opaque()};
    renderer.upload(region_->texture, 0, 0, *bitmap);
    release();
    return *region_;
}

}  // namespace fornelo
