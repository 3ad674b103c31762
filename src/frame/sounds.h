#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "frame/session.h"
#include "frame/sound_channels.h"

namespace fornelo {

struct SoundOptions {
    std::optional<int> channel;    ///< Without one, a free channel. A busy one drops the sound.
    std::optional<double> volume;  ///< Without one, the volume that the channel last had.
    int loops = 0;                 ///< Repeats after the first play, or `PlayOptions::forever`.
};

/// One play of a sound, for stopping it later. False when the sound was dropped.
struct StartedSound {
    int channel = 0;
    unsigned serial = 0;  ///< Tells it from later sounds on its channel.

    explicit operator bool() const { return channel != 0; }
};

/// The music and the game's sounds. While the session's `sound` is false, only the music is heard.
class Sounds : private Owner {
public:
    Sounds(Runtime& runtime, const Settings& settings, const Session& session);
    ~Sounds();

    /// Starts the music, loads the common sounds and closes the gate. Needs the session loaded.
    void set_up();

    /// ".caf" or ".ogg".
    std::string_view get_sfx_suffix() const { return suffix_; }

    /// The file of a sound: its base name and the suffix.
    std::string file(std::string_view base_name) const;

    void preload(std::string_view base_name);
    StartedSound play(std::string_view base_name, SoundOptions options = {}) {
        return play_file(file(base_name), options);
    }
    StartedSound play_file(const std::string& file, SoundOptions options = {});

    /// Does nothing when that sound has ended, whatever plays on its channel now.
    void stop(StartedSound sound);

    /// The button sound, which the game calls by three names: `playSound` and
    /// `play_sound("button_sound")` are `buttonSound`.
    void buttonSound();
    void playSound() { buttonSound(); }

    /// "button_sound" is the only name that it knows; any other plays nothing.
    void play_sound(std::string_view name);

    void eatSound();

    /// Picks the channel now and starts the sound after the delay.
    Task showelSound(double volume, bool slide_in, Millis delay);

    void fireSound(double volume);
    void stopFireSound() { stop(fire_); }
    void ovenHourStart(double volume);
    void ovenHourStop() { stop(oven_timer_); }
    void ovenEnd(double volume);

private:
    std::optional<int> prepare_channel(const SoundOptions& options);

    Audio& audio_;
    Timers& timers_;
    const Session& session_;
    std::string_view suffix_;
    std::array<unsigned, Audio::channel_count + 1> starts_{};  ///< How many, by channel number.
    StartedSound fire_;
    StartedSound oven_timer_;
};

}  // namespace fornelo
