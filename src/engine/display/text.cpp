/*
 * Breaks a string into lines, measures them and shows them as one texture. Layout works in display
 * units and runs when the text changes; it drops the texture, and the next visible draw makes a
 * new one. Drawing picks a whole pixel size from the current scale and rasterises again when that
 * size differs from the texture's.
 */
#include "engine/display/text.h"

#include <sstream>

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace fornelo {
namespace {

// Texts may come from a server; these keep a monstrous one from stalling a frame.
constexpr std::size_t max_bytes = 4096;
constexpr double max_font_size = 1000;
constexpr double max_texture_side = 2048;
constexpr double max_pixel_size = 256;

// UTF-8 marks the later bytes of a character with the top bits 10: 0xA9 & 0xC0 is 0x80, while the
// letter a, 0x61, gives 0x40.
bool continues_character(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the longest start of `text` that fits: whole words if possible, and at least one
/// character.
template <class Fits>
std::size_t fitting_length(const std::string& text, Fits fits) {
    std::size_t length = 0;
    std::size_t last_word_end = 0;
    while (length < text.size()) {
        // The word ends before the space. If "ab c" is too wide in "ab cd", the result is 2, and
        // the caller drops the space.
        if (text[length] == ' ') {
            last_word_end = length;
        }
        std::size_t next = length + 1;
        while (next < text.size() && continues_character(text[next])) {
            ++next;
        }
        // The first character is taken untested. Without that, a wrap width narrower than one
        // character would give length 0 and lay_out would never finish.
        if (length > 0 && !fits(text.substr(0, next))) {
            return last_word_end > 0 ? last_word_end : length;
        }
        length = next;
    }
    return length;
}

}  // namespace

// A font size that is not above zero becomes 1, because rasterise divides by it.
Text::Text(Parent parent, Options options)
    : DisplayObject(parent),
      color(options.color),
      text_(std::move(options.text)),
      font_(options.font),
      font_size_(options.font_size > 0 ? std::min(options.font_size, max_font_size) : 1),
      wrap_width_(options.wrap_width),
      align_(options.align) {
    anchor = options.anchor;
    set_position(options.position);
    if (!engine().typesetter.has(font_)) {
        engine().errors.missing_asset.emit("font");
    }
    lay_out();
}

void Text::set_text(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        lay_out();
    }
}

void Text::lay_out() {
    const auto width_of = [this](const std::string& line) {
        return engine().typesetter.measure(font_, line).width * font_size_;
    };
    const auto fits = [&](const std::string& line) {
        return !wrap_width_ || width_of(line) <= *wrap_width_;
    };

    lines_.clear();
    // The added newline makes even an empty text yield one empty line, so lines_ is not empty when
    // rasterise divides by its size.
    std::istringstream paragraphs(text_.substr(0, max_bytes) + '\n');
    for (std::string rest; std::getline(paragraphs, rest);) {
        do {
            const std::size_t length = fits(rest) ? rest.size() : fitting_length(rest, fits);
            lines_.push_back(rest.substr(0, length));
            // Spaces at the break are dropped. If only spaces are left, the search finds nothing
            // and the erase empties the rest, which ends the loop.
            rest.erase(0, rest.find_first_not_of(' ', length));
        } while (!rest.empty());
    }

    size_ = {wrap_width_.value_or(0),
             engine().typesetter.measure(font_, "").height * font_size_ * lines_.size()};
    for (const std::string& line : lines_) {
        size_.width = std::max(size_.width, width_of(line));
    }
    texture_.reset();
}

// Density is texture pixels per display unit: font size 16 at 32 pixels gives 2, so a layout 100
// units wide gets a page of 200 + 32 pixels.
void Text::rasterise(int pixel_size) {
    // Hinting and overhang make a line a little wider than its measure.
    const double density = pixel_size / font_size_;
    const double width = size_.width * density;
    const double line_pitch = size_.height * density / lines_.size();
    Bitmap page({int(std::min(width + pixel_size, 2 * max_texture_side)),
                 int(std::min(size_.height * density + 2, 2 * max_texture_side))});
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Bitmap line = engine().typesetter.rasterise(font_, pixel_size, lines_[i]);
        const double left =
            align_ == Align::centre ? std::max(0.0, width - line.size.width) / 2 : 0;
        page.paste(line, int(left), int(std::lround(i * line_pitch)));
    }
    texture_ = engine().textures.from_bitmap(std::move(page), density);
    texture_pixel_size_ = pixel_size;
}

void Text::draw(Canvas& canvas, const Pen& pen) {
    if (size_.width <= 0 || pen.to_pixels(anchored(size_)).overlap(canvas.clip()).empty()) {
        return;
    }
    // The cap keeps the longer side near 2048 pixels: a text 4096 units wide is rasterised at a
    // scale of at most 0.5.
    const double scale =
        std::min(pen.to_pixels.scale(), max_texture_side / std::max(size_.width, size_.height));
    // Rounding up avoids enlarging the glyphs; the 0.01 keeps a rounding error such as 32.001 from
    // asking for 33.
    const int pixel_size =
        scale > 0 ? int(std::min(std::ceil(font_size_ * scale - 0.01), max_pixel_size)) : 0;
    if (pixel_size < 1) {
        return;
    }
    if (!texture_ || pixel_size != texture_pixel_size_) {
        rasterise(pixel_size);
    }
    // The page has spare room beyond the layout box, so it hangs from the box's top left corner
    // instead of being squeezed into the box.
    const Box page = Box::at(anchored(size_).point_at(anchors::top_left), texture_->size());
    canvas.picture(pen.to_pixels(corners_of(page)), texture_.get(), {0, 0, 1, 1}, pen.faded(color));
}

}  // namespace fornelo
