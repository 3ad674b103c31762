#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/errors.h"
#include "engine/io/files.h"
#include "engine/ports/audio_output.h"

namespace fornelo {

struct PlayOptions {
    static constexpr int forever = -1;

    std::optional<int> channel;  ///< Without one, the lowest free channel.
    int loops = 0;               ///< Repeats after the first play, or `forever`.
};

/// Sound channels, numbered from 1. A sound is named by its file in the resources. Which channel is
/// busy is reckoned on the game's time, so it is the same with any loudspeaker or none. A number
/// that is no channel is harmless in every call.
class Audio {
public:
    static constexpr int channel_count = AudioOutput::channel_count;

    /// In the ambient mode the app's sound mixes with that of other apps.
    enum class MixMode { solo, ambient };

    Audio(AudioOutput& output, const Files& files, Errors& errors);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Decodes a sound ahead of its first play. It is kept from then on.
    void preload(const std::string& file);

    /// The channel on which the sound has started. The sound is dropped when the gate refuses it,
    /// the named channel is busy, no channel is free or the file is missing.
    std::optional<int> play(const std::string& file, PlayOptions options = {});

    /// Channels 1 to `count` are from now on used only by name.
    void reserve(int count);

    /// This channel, too, is from now on used only by name.
    void reserve_channel(int channel);

    /// The lowest channel that is neither reserved nor active.
    std::optional<int> find_free_channel() const;

    /// Playing or paused.
    bool is_active(int channel) const;
    bool is_paused(int channel) const;

    /// From 0 to 1. A channel keeps its volume from one sound to the next.
    void set_volume(int channel, double volume);
    double volume(int channel) const;
    void set_master_volume(double volume);
    double master_volume() const { return master_volume_; }

    /// These act on the sound that a channel has now, not on later ones.
    void pause(int channel);
    void resume(int channel);
    void stop(int channel);
    void pause_all();
    void resume_all();
    void stop_all();

    /// Lets the sound die away and then stops it. The channel's volume stays as it is.
    void fade_out(int channel, Millis time);

    /// Frees the channels whose sound has ended, and moves the fades on.
    void update(Millis delta);

    /// Silences everything while the app is in the background.
    void set_suspended(bool suspended);

    /// When set, it is asked with the named channel before each play, and false drops the sound.
    std::function<bool(std::optional<int> channel)> gate;

    MixMode mix_mode = MixMode::solo;

    /// Told the file and the channel of every sound that really starts.
    Signal<const std::string&, int> started;

private:
    struct Playback {
        Millis time_left;
        bool paused = false;
        double fade_level = 1;
        double fade_per_ms = 0;
    };

    struct Channel {
        double volume = 1;
        std::optional<Playback> playback;
    };

    static bool is_channel(int number) { return number >= 1 && number <= channel_count; }
    Channel& at(int channel) { return channels_[channel - 1]; }
    const Channel& at(int channel) const { return channels_[channel - 1]; }

    const SoundData* load(const std::string& file);
    void for_each_channel(void (Audio::*action)(int channel));
    void set_paused(int channel, bool paused);
    void advance(int channel, Millis delta);
    void send_gain(int channel);
    void send_paused(int channel);

    AudioOutput& output_;
    const Files& files_;
    Errors& errors_;
    std::map<std::string, std::unique_ptr<SoundData>> sounds_;  ///< Null for a missing file.
    std::array<Channel, channel_count> channels_;
    std::bitset<channel_count> reserved_;  ///< Bit 0 is channel 1.
    double master_volume_ = 1;
    bool suspended_ = false;
};

}  // namespace fornelo
