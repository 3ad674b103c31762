#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.h"

namespace fornelo {

class Texture;
enum class Blend;

/// A picture cut into frames, numbered from 1.
struct ImageSheet {
    std::string file;
    std::shared_ptr<Texture> texture;  ///< Null for a missing file.
    std::vector<Box> frames;           ///< In content units of the picture at its natural size.

    /// Equal frames that fill the picture, row by row.
    static std::shared_ptr<const ImageSheet> grid(std::string file,
                                                  std::shared_ptr<Texture> texture, int columns,
                                                  int rows);
};

/// A picture, or one frame of a sheet.
class Image : public DisplayObject {
public:
    struct Options {
        std::string file;          ///< A bundled picture, unless `texture` or `sheet` is given.
        std::optional<Size> size;  ///< Its natural size when absent.
        Vec2 position;
        Vec2 anchor = anchors::centre;
        std::shared_ptr<Texture> texture;  ///< From Textures::load; `file` then only names it.
        std::shared_ptr<const ImageSheet> sheet;
        int frame = 1;
    };

    /// How the picture lies in the object. Where it ends, it repeats.
    struct Fill {
        Vec2 scale{1, 1};  ///< The picture's size as a share of the object's; negative mirrors.
        Vec2 offset;       ///< As a share of the picture.

        bool operator==(const Fill&) const = default;
    };

    Image(Parent parent, Options options);
    Image(Parent parent, std::string file, Size size, Vec2 position = {});

    const std::string& file() const { return file_; }

    /// Shows another picture at the same size.
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// Absent unless it is cut from a sheet.
    virtual std::optional<int> frame() const;

    std::optional<Box> local_bounds() const override { return anchored(size); }

    Size size;
    Color tint;
    Blend blend{};
    Fill fill;

    /// Displaces each corner when it is drawn; its bounds stay.
    Quad corner_offsets{};

protected:
    void draw(Canvas& canvas, const Pen& pen) override;
    const ImageSheet* sheet() const { return sheet_.get(); }

private:
    Box frame_uv() const;

    std::string file_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<const ImageSheet> sheet_;
    int frame_;
};

/// An image that shows all frames of its sheet in turn, from now on and for ever.
class Sprite : public Image {
public:
    Sprite(Parent parent, std::shared_ptr<const ImageSheet> sheet, Millis cycle,
           Vec2 position = {});

    std::optional<int> frame() const override;

private:
    Millis cycle_;
    Millis start_;
};

}  // namespace fornelo
