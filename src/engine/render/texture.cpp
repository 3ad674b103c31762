/*
 * Takes one picture from its first mention to a region on the device. What the worker found comes
 * in through take_size and arrive; region then falls to make_resident until a region is stored,
 * and the bitmap is let go once it is uploaded. The constructor, take_size and the destructor book
 * the size in the bytes_ of Textures, so that its budget counts pictures whose pixels are still to
 * come.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/render/textures.h"

namespace fornelo {

Texture::Texture(Textures& textures, PixelSize pixels, double density)
    : textures_(textures), pixels_(pixels), density_(density) {
    textures_.bytes_ += pixels_.bytes();
    textures_.keep_within_budget();
}

Texture::~Texture() {
    if (decoding_) {
        textures_.pictures_.cancel(decoding_);
    }
    textures_.bytes_ -= pixels_.bytes();
    // A region of the atlas lies in a texture shared with other pictures, so it is left there.
    if (region_ && !belongs_in_atlas()) {
        textures_.renderer_.destroy_texture(region_->texture);
    }
}

bool Texture::has_come() const {
    return !decoding_ && (bitmap_ || (region_ && region_->texture != TextureId::none));
}

const TextureRegion& Texture::make_resident() {
    static const TextureRegion not_yet;
    if (bundled_file_.empty() && !loaded_ && !bitmap_) {
        return region_.emplace(textures_.renderer_.create_texture(pixels_, Renderer::Use::target));
    }
    if (const TextureRegion* packed = textures_.atlas_.find(bundled_file_)) {
        return region_.emplace(*packed);
    }
    if (decoding_ && !loaded_ && decoding_->active()) {
        ++textures_.taken_out_of_turn_;
        textures_.pictures_.finish(decoding_);
    }
    if (decoding_ && decoding_->active()) {
        // Nothing is stored in region_ here, so the next call of region tries again.
        return not_yet;
    }
    // A decoding that ended without calling back has thrown, and was reported.
    decoding_.reset();
    if (!bitmap_ && belongs_in_atlas()) {
        textures_.decode_here(*this);
    }
    if (!bitmap_) {
        // An empty region is stored, so that a failed picture is not tried again at each drawing.
        return region_.emplace();
    }
    if (loaded_ && !textures_.may_upload(pixels_.bytes())) {
        return not_yet;
    }
    const TextureRegion& region = upload(*bitmap_);
    // The pixels are on the device from now on, or never.
    bitmap_.reset();
    return region;
}

const TextureRegion& Texture::upload(const Bitmap& bitmap) {
    Renderer& renderer = textures_.renderer_;
    if (belongs_in_atlas()) {
        return region_.emplace(textures_.atlas_.add(bundled_file_, bitmap));
    }
    // Not value_or: that would look at every pixel even when the worker already did.
    const bool opaque = opaque_ ? *opaque_ : bitmap.is_opaque();
    region_ = {.texture = renderer.create_texture(bitmap.size, Renderer::Use::picture),
               .opaque = opaque};
    renderer.upload(region_->texture, 0, 0, bitmap);
    return *region_;
}

void Texture::arrive(std::optional<Bitmap> bitmap, std::optional<PixelSummary> summary,
                     std::optional<bool> opaque) {
    decoding_.reset();
    summary_ = std::move(summary);
    opaque_ = opaque;
    if (!bitmap && !loaded_) {
        textures_.errors_.missing_asset.emit(bundled_file_);
    }
    bitmap_ = std::move(bitmap);
}

bool Texture::take_size(PixelSize pixels, double density) {
    const auto admit = std::exchange(admit_, {});
    for (const auto& user : admit) {
        // The first refusal ends the asking, and the picture is left out for the other users too.
        if (!user(pixels)) {
            leave_out();
            return false;
        }
    }
    awaits_header_ = false;
    on_left_out_.clear();
    // The old size is already counted, so the difference goes in; the destructor takes off the new
    // one.
    textures_.bytes_ += pixels.bytes() - pixels_.bytes();
    pixels_ = pixels;
    density_ = density;
    textures_.keep_within_budget();
    return true;
}

void Texture::leave_out() {
    awaits_header_ = false;
    admit_.clear();
    arrive(std::nullopt);
    // The list is emptied before the calls, so that nobody is told twice.
    for (const Callback& told : std::exchange(on_left_out_, {})) {
        told();
    }
}

}  // namespace fornelo
