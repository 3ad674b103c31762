#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ports/image_codec.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"

namespace fornelo {

/// Makes textures, and shares those of bundled pictures. It outlives them all.
/// On a dense screen a picture comes from its "-hd" twin where there is one.
class Textures {
public:
    Textures(Runtime& runtime, Renderer& renderer);

    /// A picture of the resources. Null, and reported, when it is missing.
    std::shared_ptr<Texture> bundled(const std::string& name);

    /// A picture that may be anything: it is decoded now. Null when it is missing, damaged or
    /// absurdly large. `blur` is the width of a blur in the file's pixels.
    std::shared_ptr<Texture> load(const std::string& name, Directory directory, double blur = 0);

    std::shared_ptr<Texture> from_bitmap(Bitmap bitmap, double density);

    /// A texture to draw into.
    std::shared_ptr<Texture> target(Size size, double density);
    void draw_into(Texture& target, const DrawList& list);

    /// Starts to decode, side by side, the large pictures that have not been drawn yet.
    void prefetch();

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

    File choose_file(const std::string& name, Directory directory) const;
    std::optional<Bitmap> decode(const std::string& file, Directory directory) const;
    std::optional<Bitmap> decode_bundled(const std::string& file) const;

    const Screen& screen_;
    const Files& files_;
    Errors& errors_;
    Renderer& renderer_;
    const ImageCodec& codec_;
    Atlas atlas_;
    std::map<std::string, std::weak_ptr<Texture>> bundled_;
    std::vector<std::weak_ptr<Texture>> to_prefetch_;
    std::uint64_t revision_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace fornelo
