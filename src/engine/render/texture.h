#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/render/atlas.h"

namespace fornelo {

class Textures;

/// The pixels of one picture. They reach the graphics device when they are first drawn, and leave
/// it with the last object that shows them. Made by Textures.
class Texture {
public:
    /// `density` is the number of pixels a content unit.
    Texture(Textures& textures, PixelSize pixels, double density);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    PixelSize pixels() const { return pixels_; }

    /// The picture's natural size in content units.
    Size size() const { return {pixels_.width / density_, pixels_.height / density_}; }

    /// Puts the picture on the device if it is not there yet. Its texture is `none` if that fails.
    const TextureRegion& region() { return region_ ? *region_ : make_resident(); }

private:
    friend class Textures;

    const TextureRegion& make_resident();
    bool belongs_in_atlas() const { return !bundled_file_.empty() && Atlas::takes(pixels_); }

    Textures& textures_;
    PixelSize pixels_;
    double density_;

    // Where the pixels come from: a bundled file, or `bitmap_`, or neither for a drawing target.
    std::string bundled_file_;
    std::shared_future<std::optional<Bitmap>> bitmap_;

    // A loaded picture is drawn only once Textures has seen its pixels come, so that a frame never
    // waits for them.
    bool decoded_off_frame_ = false;
    bool decoded_ = false;

    std::optional<TextureRegion> region_;
};

}  // namespace fornelo
