#pragma once

#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/ports/image_codec.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"

namespace fornelo {

/// Makes textures, and shares those of bundled pictures and of loaded files. It outlives them all.
/// On a dense screen a picture comes from its "-hd" twin where there is one.
class Textures {
public:
    Textures(Runtime& runtime, Renderer& renderer);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures() { finish_decoding(); }

    /// A picture of the resources. Null, and reported, when it is missing.
    std::shared_ptr<Texture> bundled(const std::string& name);

    /// A picture that may be anything. It is decoded on a worker, no larger than the screen (a
    /// larger one is scaled down), and draws nothing until its pixels have come. One texture
    /// serves every use of one file and blur. `blur` is the width of a blur in the file's pixels;
    /// blurs are rounded to a few steps, and a blurred picture is decoded small. Null when the file
    /// is missing, cut short or absurdly large.
    std::shared_ptr<Texture> load(const std::string& name, Directory directory, double blur = 0);

    /// The size at which `load` would decode the picture, read from its header; absent when it
    /// would refuse it.
    std::optional<PixelSize> decoded_size(const std::string& name, Directory directory,
                                          double blur = 0) const;

    /// The texture that `load` has made of this picture, if it is still in use.
    std::shared_ptr<Texture> loaded(const std::string& name, Directory directory,
                                    double blur = 0) const;

    std::shared_ptr<Texture> from_bitmap(Bitmap bitmap, double density);

    /// A texture to draw into.
    std::shared_ptr<Texture> target(Size size, double density);
    void draw_into(Texture& target, const DrawList& list);

    /// Before each frame's drawing: starts to decode, side by side, the large bundled pictures
    /// that have not been drawn yet, and opens the frame's allowance of uploads.
    void prefetch();

    /// At the start of a frame: the loaded pictures whose pixels have come may now be drawn.
    void take_decoded();

    /// Waits for the pictures that are being decoded, so that the next frame can take them all.
    void finish_decoding();

    /// The next drawing puts all pictures that have come on the device, as a screenshot needs.
    void upload_all_next_time() { upload_all_ = true; }

    /// Grows whenever the content of a texture changes.
    std::uint64_t revision() const { return revision_; }

    /// The pixel memory of the pictures that are in use.
    std::size_t bytes() const { return bytes_; }

private:
    friend class Texture;

    struct File {
        std::string name;
        double density;
    };

    /// How a loaded picture is decoded.
    struct Plan {
        std::string key;
        std::string file;
        Directory directory;
        PixelSize pixels;
        double density;
        int blur_radius;  ///< In decoded pixels.
    };

    struct Decoding {
        std::weak_ptr<Texture> texture;
        std::shared_future<std::optional<Bitmap>> work;
    };

    File choose_file(const std::string& name, Directory directory) const;
    std::optional<Plan> plan(const std::string& name, Directory directory, double blur) const;
    std::string key_of(const std::string& name, Directory directory, double blur) const;
    std::optional<Bitmap> decode(const std::string& file, Directory directory) const;
    std::optional<Bitmap> decode_bundled(const std::string& file) const;
    std::optional<Bitmap> decode_planned(const Plan& plan) const;

    /// Whether this frame may still put so many bytes on the device. The first always may.
    bool may_upload(std::size_t bytes);

    const Screen& screen_;
    const Files& files_;
    Errors& errors_;
    Renderer& renderer_;
    const ImageCodec& codec_;
    Atlas atlas_;
    std::map<std::string, std::weak_ptr<Texture>> bundled_;
    std::map<std::string, std::weak_ptr<Texture>> loaded_;
    std::vector<std::weak_ptr<Texture>> to_prefetch_;
    std::uint64_t revision_ = 0;
    std::size_t bytes_ = 0;
    std::size_t uploaded_ = 0;  ///< In this frame.
    bool upload_all_ = false;
    bool bounds_uploads_ = true;

    // Last, so that it is the first to go: its work reads the members above.
    std::vector<Decoding> decoding_;
    std::shared_future<std::optional<Bitmap>> last_decoding_;
};

}  // namespace fornelo
