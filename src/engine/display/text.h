/*
 * Declares a display object that keeps a string, the lines it breaks into and a cached texture of
 * them, the lines renewed with the string and the texture with the lines or the pixel size.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/ports/typesetter.h"

namespace fornelo {

class Texture;

/// Lines of text, drawn anew for the scale at which they are shown.
class Text : public DisplayObject {
public:
    enum class Align { left, centre };

    struct Options {
        std::string text;
        Font font = Font::regular;
        double font_size = 16;
        Color color;
        Vec2 position;
        Vec2 anchor = anchors::centre;
        std::optional<double> wrap_width;  ///< Also the object's width.
        Align align = Align::left;
    };

    Text(Parent parent, Options options);

    const std::string& text() const { return text_; }
    void set_text(std::string text);

    std::optional<Box> local_bounds() const override { return anchored(size_); }

    Color color;

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    // Must follow each change to what the layout depends on: it renews lines_ and size_ and drops
    // texture_.
    void lay_out();
    void rasterise(int pixel_size);

    std::string text_;
    Font font_;
    double font_size_;
    std::optional<double> wrap_width_;
    Align align_;

    std::vector<std::string> lines_;
    Size size_;
    std::shared_ptr<Texture> texture_;
    // Has a meaning only while texture_ is set.
    int texture_pixel_size_ = 0;
};

}  // namespace fornelo
