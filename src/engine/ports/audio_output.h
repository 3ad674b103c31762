#pragma once

#include <filesystem>
#include <memory>

#include "engine/time/timeline.h"

namespace fornelo {

/// A decoded sound, in whatever form the output keeps it.
class SoundData {
public:
    virtual ~SoundData() = default;

    virtual Millis duration() const = 0;
};

/// The loudspeaker. It only obeys: which channel is busy is reckoned by Audio, on the game's time.
/// Channels count from 1.
class AudioOutput {
public:
    static constexpr int channel_count = 32;

    virtual ~AudioOutput() = default;

    /// Null for a missing or damaged file.
    virtual std::unique_ptr<SoundData> decode(const std::filesystem::path& file) = 0;

    /// Replaces what the channel plays. `loops` counts the repeats, -1 without end.
    virtual void play(int channel, const SoundData& sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void set_paused(int channel, bool paused) = 0;
    virtual void set_gain(int channel, double gain) = 0;
};

}  // namespace fornelo
