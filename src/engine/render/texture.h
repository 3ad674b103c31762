#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    /// Whether the pixels of a loaded picture are still being decoded, or its header read: until
    /// then its size is nothing.
    bool pixels_coming() const { return decoding_ && decoding_->active(); }

    /// What the pixels of a loaded picture show, once they have come; also of pixels given with
    /// one. Absent for a picture that could not be decoded.
    const std::optional<PixelSummary>& summary() const { return summary_; }

    /// Until the header of a loaded picture has come: `admit` is asked then, with the size that
    /// the picture will have, whether it may take it. False leaves the picture out, for all.
    void admit_when_sized(std::function<bool(PixelSize)> admit) {
        admit_.push_back(std::move(admit));
    }
    /// Also until then: told if the picture is left out when its header comes, for it is no
    /// picture's or a user refused it.
    void when_left_out(Callback told) { on_left_out_.push_back(std::move(told)); }
    bool awaits_header() const { return awaits_header_; }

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
    /// When the header of a loaded picture has come. False when a user left it out.
    bool take_size(PixelSize pixels, double density);
    /// When the header of a loaded picture is no picture's, or a user refused it.
    void leave_out();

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

    /// Asked, once the header of a loaded picture has come, whether its users take it at the
    /// size that it will have. One that is refused is left out.
    std::vector<std::function<bool(PixelSize)>> admit_;
    std::vector<Callback> on_left_out_;
    bool awaits_header_ = false;
};

}  // namespace fornelo
