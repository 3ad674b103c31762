#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/time/timeline.h"

namespace fornelo {

struct Samples {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> values;  ///< Interleaved.
};

/// Read without decoding. None for a missing, damaged or absurdly large file.
std::optional<Millis> sound_duration(const std::filesystem::path& file);

/// Decodes a whole Ogg or CAF file, or as much of it as is intact.
Samples read_samples(const std::filesystem::path& file);

}  // namespace fornelo
