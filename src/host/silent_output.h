#pragma once

#include "engine/ports/audio_output.h"

namespace fornelo {

/// Plays nothing, but knows how long each sound is, so channels are busy as with a loudspeaker.
class SilentOutput : public AudioOutput {
public:
    std::unique_ptr<SoundData> decode(const std::filesystem::path& file) override;
    void play(int, const SoundData&, int) override {}
    void stop(int) override {}
    void set_paused(int, bool) override {}
    void set_gain(int, double) override {}
};

}  // namespace fornelo
