#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fornelo {

/// A colour whose components are already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    /// The memory that so many pixels take.
    std::size_t bytes() const { return sizeof(Pixel) * std::size_t(width) * std::size_t(height); }

    bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(PixelSize size) : size(size), pixels(std::size_t(size.width) * size.height) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * size.width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * size.width + x]; }

    bool is_opaque() const;

    /// For pixels that have just come from a source with straight alpha.
    void premultiply();
    void premultiply_row(int y);

    /// Copies another bitmap in; what falls outside is dropped.
    void paste(const Bitmap& source, int left, int top);

    /// A copy with its outermost pixels repeated `margin` times on every side.
    Bitmap extruded(int margin) const;

    /// A copy of another size, each of its pixels the mean of those that it covers.
    Bitmap scaled_to(PixelSize target) const;

    /// Close to a Gaussian blur that reaches `radius` pixels.
    void blur(int radius);

    bool operator==(const Bitmap&) const = default;

    PixelSize size;
    std::vector<Pixel> pixels;
};

}  // namespace fornelo
