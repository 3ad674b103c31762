#pragma once

#include <array>
#include <bitset>
#include <mutex>

#include "engine/ports/audio_output.h"

namespace fornelo {

/// The loudspeaker, through SDL2_mixer; without a sound device, one warning and silence.
/// Sounds are decoded in the background, and one that is played early starts when it is ready.
/// A stopped sound fades out, so that it does not click: each channel is a pair of the mixer's,
/// one of which may fade while the other plays. A process has at most one at a time, and it
/// outlives its sounds.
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

    /// Call them with the mutex held.
    void start_waiting();
    /// The mixer's channel that plays this channel now.
    int mixer_channel(int channel) const;

    bool has_device_;
    std::mutex mutex_;  ///< Guards the mixer, `waiting_` and each sound's chunk.
    std::array<Waiting, channel_count> waiting_;
    /// Which of its pair plays each channel: the other one since the last stop that faded.
    std::bitset<channel_count> second_of_pair_;
    /// The frames left of each mixer channel's fade, which only the mixer's thread touches while
    /// the fade is on.
    std::array<int, 2 * channel_count> stop_fades_{};
};

}  // namespace fornelo
