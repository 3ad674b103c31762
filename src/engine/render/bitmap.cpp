/*
 * Works on pixels in memory: it multiplies colours by their alpha, copies, frames, scales and
 * blurs them. Averaging in the scaling and the blur expects premultiplied pixels, so that clear
 * ones add no colour; straight pixels go through the premultiplying first, and just once. Reads
 * near an edge are clamped or clipped to the bitmap, because access to a pixel checks no bounds.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>

namespace fornelo {
namespace {

/// Averages each row over a sliding window and writes it as a column: twice blurs both ways.
Bitmap blur_rows_into_columns(const Bitmap& source, int reach) {
    const auto [width, height] = source.size;
    const int window = 2 * reach + 1;
    Bitmap result({height, width});
    for (int y = 0; y < height; ++y) {
        std::array<int, 4> sum{};
        // Adds a pixel to the running sums or takes it away. Beyond an end of the row the edge
        // pixel counts again, so the sums always hold exactly `window` pixels and the divisor
        // stays right.
        const auto count = [&](int x, int sign) {
            const Pixel& pixel = source.at(std::clamp(x, 0, source.size.width - 1), y);
            sum[0] += sign * pixel.r;
            sum[1] += sign * pixel.g;
            sum[2] += sign * pixel.b;
            sum[3] += sign * pixel.a;
        };
        const auto mean = [&](int channel) { return std::uint8_t(sum[channel] / window); };
        for (int x = -reach; x <= reach; ++x) {
            count(x, +1);
        }
        for (int x = 0; x < width; ++x) {
            result.at(y, x) = {mean(0), mean(1), mean(2), mean(3)};
            // Slides the window by one: with a reach of 2, going from x = 5 to 6 drops pixel 3 and
            // takes in pixel 8. The cost of a pixel thus doesn't depend on the reach.
            count(x - reach, -1);
            count(x + reach + 1, +1);
        }
    }
    return result;
}

/// The component times the alpha, both from 0 to 255, rounded: the same as (c * a + 127) / 255,
/// without a division.
std::uint8_t times_alpha(unsigned component, unsigned alpha) {
    // For 200 and 128: 25600 + 128 is 25728, its upper part 100 is added, and 25828 >> 8 gives
    // 100.
    const unsigned product = component * alpha + 128;
    return std::uint8_t((product + (product >> 8)) >> 8);
}

/// Without a branch, so that the compiler may do several pixels at once.
void premultiply_pixels(Pixel* pixel, std::size_t count) {
    for (Pixel* const end = pixel + count; pixel != end; ++pixel) {
        const unsigned alpha = pixel->a;
        pixel->r = times_alpha(pixel->r, alpha);
        pixel->g = times_alpha(pixel->g, alpha);
        pixel->b = times_alpha(pixel->b, alpha);
    }
}

}  // namespace

bool Bitmap::is_opaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

void Bitmap::premultiply() {
    premultiply_pixels(pixels.data(), pixels.size());
}

void Bitmap::premultiply_row(int y) {
    premultiply_pixels(&at(0, y), std::size_t(size.width));
}

void Bitmap::paste(const Bitmap& source, int left, int top) {
    const int right = std::min(size.width, left + source.size.width);
    const int bottom = std::min(size.height, top + source.size.height);
    // Starts inside both bitmaps: with `left` at -3, column 0 is read from the source's column 3.
    for (int y = std::max(0, top); y < bottom; ++y) {
        for (int x = std::max(0, left); x < right; ++x) {
            at(x, y) = source.at(x - left, y - top);
        }
    }
}

Bitmap Bitmap::extruded(int margin) const {
    Bitmap result({size.width + 2 * margin, size.height + 2 * margin});
    for (int y = 0; y < result.size.height; ++y) {
        const int source_y = std::clamp(y - margin, 0, size.height - 1);
        for (int x = 0; x < result.size.width; ++x) {
            // With a margin of 1 and a width of 4, the columns read are 0, 0, 1, 2, 3, 3.
            result.at(x, y) = at(std::clamp(x - margin, 0, size.width - 1), source_y);
        }
    }
    return result;
}

Bitmap Bitmap::scaled_to(PixelSize target) const {
    // The source pixels under one target pixel, end excluded. From 5 to 2 they are 0 to 2 and 2 to
    // 5. When enlarging, the range would often be empty, so it takes at least one pixel, which
    // repeats pixels and keeps the divisor above zero. The product is taken in 64 bits so that it
    // can't overflow.
    const auto span = [](int index, int from, int to) {
        const int first = int(std::int64_t(index) * from / to);
        return std::pair{first, std::max(first + 1, int(std::int64_t(index + 1) * from / to))};
    };
    Bitmap result(target);
    for (int y = 0; y < target.height; ++y) {
        const auto [top, bottom] = span(y, size.height, target.height);
        for (int x = 0; x < target.width; ++x) {
            const auto [left, right] = span(x, size.width, target.width);
            std::array<unsigned, 4> sum{};
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Pixel& pixel = at(column, row);
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                    sum[3] += pixel.a;
                }
            }
            const unsigned count = unsigned(bottom - top) * unsigned(right - left);
            const auto mean = [&](int channel) { return std::uint8_t(sum[channel] / count); };
            result.at(x, y) = {mean(0), mean(1), mean(2), mean(3)};
        }
    }
    return result;
}

void Bitmap::blur(int radius) {
    constexpr int box_passes = 3;
    const int reach = (radius + box_passes - 1) / box_passes;
    // Each pass swaps width and height, so the number of passes must be even to restore the shape.
    // A radius of 4 gives a reach of 2, three times each way; a radius of 0 leaves the bitmap as
    // it is.
    for (int pass = 0; pass < 2 * box_passes && reach > 0; ++pass) {
        *this = blur_rows_into_columns(*this, reach);
    }
}

}  // namespace fornelo
