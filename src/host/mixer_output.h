#pragma once

#include <array>
#include <bitset>
#include <mutex>

#include "engine/ports/audio_output.h"

namespace fornelo {

/// The loudspeaker, through SDL2_mixer; without a sound device, one warning and silence.
/// Sounds are decoded in the background, and one that is played early starts when it is ready.
/// A stopped sound fades out, so that it does not click. A process has at most one at a time, and
/// it outlives its sounds.
class MixerOutput : public AudioOutput {
public:
    MixerOutput();
    ~MixerOutput() override;

    std::unique_ptr<SoundData> decode(const std::filesystem::path& file) override;
    void play(int channel, const SoundData& sound, int loops) override;
    void stop(int channel) override;
    void set_paused(int channel, bool paused) override;
    void set_gain(int channel, double gain) override;

private:
    class Sound;

    /// A play that has not reached the mixer yet.
    struct Waiting {
        const Sound* sound = nullptr;
        int loops = 0;
        bool paused = false;
    };

    /// Call it with the mutex held.
    void start_waiting();

    bool has_device_;
    std::mutex mutex_;  ///< Guards the mixer, `waiting_` and each sound's chunk.
    std::array<Waiting, channel_count> waiting_;
    /// The channels that fade out since they were stopped, and the frames left of each fade, which
    /// only the mixer's thread touches while the fade is on.
    std::bitset<channel_count> stopping_;
    std::array<int, channel_count> stop_fades_{};
};

}  // namespace fornelo
