#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/render/atlas.h"
#include "engine/render/pixel_summary.h"

namespace fornelo {

class Textures;

/// The pixels of one picture. They reach the graphics device when they are first drawn, and leave
/// it with the last object that shows them. Made by Textures. While its pixels are being decoded
/// it owns that work: dropping the texture stops it.
class Texture : public Owner {
public:
    /// `density` is the number of pixels a content unit.
    Texture(Textures& textures, PixelSize pixels, double density);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    PixelSize pixels() const { return pixels_; }

    /// The picture's natural size in content units.
    Size size() const { return {pixels_.width / density_, pixels_.height / density_}; }

    /// Whether the pixels of a loaded picture are still being decoded.
    bool pixels_coming() const { return decoding_ && decoding_->active(); }

    /// What the pixels of a loaded picture show, once they have come; also of pixels given with
    /// one. Absent for a picture that could not be decoded.
    const std::optional<PixelSummary>& summary() const { return summary_; }

    /// Puts the picture on the device if it is not there yet. Its texture is `none` if that fails.
    const TextureRegion& region() { return region_ ? *region_ : make_resident(); }

private:
    friend class Textures;

    /// Whether its pixels are here or on the device.
    bool has_come() const;
    const TextureRegion& make_resident();
    const TextureRegion& upload(const Bitmap& bitmap);
    bool belongs_in_atlas() const { return !bundled_file_.empty() && Atlas::takes(pixels_); }

    /// The end of the decoding, on the frame.
    /// `opaque` tells of the bitmap, when it was looked at off the frame.
    void arrive(std::optional<Bitmap> bitmap, std::optional<PixelSummary> summary = {},
                std::optional<bool> opaque = {});

    Textures& textures_;
    PixelSize pixels_;
    double density_;

    // Where the pixels come from: a bundled file, or `bitmap_`, or neither for a drawing target.
    std::string bundled_file_;

    /// The decoding on the pictures worker, until its pixels come.
    std::shared_ptr<TaskState> decoding_;
    std::optional<Bitmap> bitmap_;
    std::optional<bool> opaque_;  ///< Of `bitmap_`, when that is known.
    std::optional<PixelSummary> summary_;

    /// A loaded picture is drawn only once its pixels have come, so that a frame never waits for
    /// them; a bundled one is waited for, since the frame is not whole without it.
    bool loaded_ = false;

    std::optional<TextureRegion> region_;
};

}  // namespace fornelo
