/*
 * Samples a bitmap on a grid into overall sums and coarse colour bins, from which it answers
 * questions without the pixels. The sums take every sample, for the mean colour; the bins take
 * only samples at least half opaque, for judging contrast. A tint can therefore be tried later
 * without sampling again.
 */
#include "engine/render/pixel_summary.h"

#include <algorithm>
#include <cmath>

namespace fornelo {

namespace {

constexpr double most_sampled = 1 << 16;
constexpr std::uint8_t half_opaque = 128;

/// Two colours a child tells apart at a glance are at least this far apart, components from 0 to 1.
constexpr double least_contrast = 0.25;

int sampling_step(PixelSize size) {
    const double pixels = double(size.width) * size.height;
    // A picture of 1024 by 1024 has 16 times the wanted samples, so every 4th pixel is read each
    // way.
    return std::max(1, int(std::ceil(std::sqrt(pixels / most_sampled))));
}

// Undoes the premultiplication: 64 at alpha 128 becomes 127. Alpha must not be 0, which the caller
// ensures by skipping pixels below 128.
std::uint8_t straight(std::uint8_t component, std::uint8_t alpha) {
    return std::uint8_t(std::min(255, component * 255 / alpha));
}

}  // namespace

PixelSummary::PixelSummary(const Bitmap& bitmap) {
    const int step = sampling_step(bitmap.size);
    for (int y = step / 2; y < bitmap.size.height; y += step) {
        for (int x = step / 2; x < bitmap.size.width; x += step) {
            const Pixel& pixel = bitmap.at(x, y);
            ++sampled_;
            premultiplied_sums_[0] += pixel.r;
            premultiplied_sums_[1] += pixel.g;
            premultiplied_sums_[2] += pixel.b;
            premultiplied_sums_[3] += pixel.a;
            if (pixel.a < half_opaque) {
                continue;
            }
            const std::array<std::uint8_t, 3> colour{
                straight(pixel.r, pixel.a), straight(pixel.g, pixel.a), straight(pixel.b, pixel.a)};
            int index = 0;
            for (const std::uint8_t component : colour) {
                // The components act as digits in base `levels`; as 255 * levels / 256 stays below
                // `levels`, no digit overflows.
                index = index * levels + component * levels / 256;
            }
            Bin& bin = bins_[index];
            ++bin.count;
            for (std::size_t at = 0; at < colour.size(); ++at) {
                bin.sums[at] += colour[at];
            }
        }
    }
}

Color PixelSummary::mean() const {
    if (sampled_ == 0 || premultiplied_sums_[3] == 0) {
        return Color::clear();
    }
    // Dividing by the summed alpha weighs each pixel by its opacity. One opaque red pixel and one
    // clear pixel give pure red at alpha 0.5.
    const auto share = [this](std::size_t at) {
        return double(premultiplied_sums_[at]) / double(premultiplied_sums_[3]);
    };
    return {share(0), share(1), share(2), double(premultiplied_sums_[3]) / 255.0 / sampled_};
}

double PixelSummary::share_standing_out(Color behind, Color tint) const {
    if (sampled_ == 0) {
        return 0;
    }
    std::uint64_t standing_out = 0;
    for (const Bin& bin : bins_) {
        if (bin.count == 0) {
            continue;
        }
        const auto component = [&bin](std::size_t at, double tinted) {
            return double(bin.sums[at]) / 255.0 / double(bin.count) * tinted;
        };
        const double distance =
            std::hypot(component(0, tint.r) - behind.r, component(1, tint.g) - behind.g,
                       component(2, tint.b) - behind.b);
        // A bin counts as a whole, by its mean colour. A difference of 0.15 in all three
        // components is a distance of about 0.26 and stands out.
        standing_out += distance >= least_contrast ? bin.count : 0;
    }
    // Divides by all samples, so see-through ones lower the share.
    return double(standing_out) / double(sampled_);
}

}  // namespace fornelo
