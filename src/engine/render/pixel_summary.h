#pragma once

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace fornelo {

/// What a picture shows, in brief: enough to tell whether it can be seen against a colour. It
/// looks at no more than about 65,000 of the pixels, evenly spread, so it costs little at any size.
class PixelSummary {
public:
    explicit PixelSummary(const Bitmap& bitmap);

    /// The colour of the whole picture seen from afar, transparent parts included.
    Color mean() const;

    /// The share of the picture that is at least half opaque and, tinted by `tint`, plainly of
    /// another colour than `behind`.
    double share_standing_out(Color behind, Color tint) const;

private:
    /// The opaque pixels of one range of colours: their number, and the sums of their straight
    /// components, from 0 to 255.
    struct Bin {
        std::uint64_t count = 0;
        std::array<std::uint64_t, 3> sums{};
    };

    static constexpr int levels = 4;  ///< Ranges a component.

    std::array<Bin, levels * levels * levels> bins_{};
    std::array<std::uint64_t, 4> premultiplied_sums_{};
    std::uint64_t sampled_ = 0;
};

}  // namespace fornelo
