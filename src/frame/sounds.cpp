/*
 * Plays the music and the sounds on numbered channels, and counts the starts on each channel so
 * that a sound can be stopped later without hitting its successor. Plays go through `play_file`,
 * which has `prepare_channel` settle the channel and its volume first. `set_up` holds back the
 * fixed channels, starts the music and installs the gate that silences the other sounds while the
 * session's `sound` is off.
 */
#include "frame/sounds.h"

namespace fornelo {
namespace {

constexpr double music_volume = 0.2;

constexpr std::string_view common_sounds[] = {
    "snd_generic",      "eat",        "camera",  "fire", "shovel_slide_in",
    "shovel_slide_out", "oven_timer", "oven_end"};

std::string_view sfx_suffix(const Settings& settings, const DeviceInfo& device) {
    return settings.targetPlatform == "itunes" || device.is_simulator() ? ".caf" : ".ogg";
}

}  // namespace

Sounds::Sounds(Runtime& runtime, const Settings& settings, const Session& session)
    : audio_(runtime.audio),
      timers_(runtime.timers),
      session_(session),
      suffix_(sfx_suffix(settings, runtime.device.info())) {
    // `play_file` relies on this count being up to date when `play` returns, because it takes the
    // count as the new sound's serial.
    audio_.started.listen(*this, [this](const std::string&, int channel) { ++starts_[channel]; });
}

// The gate captures `this`, while the audio belongs to the runtime, so the gate must not outlive
// this object.
Sounds::~Sounds() {
    audio_.gate = nullptr;
}

void Sounds::set_up() {
    audio_.reserve(sound_channels::reserved);
    for (const int channel : sound_channels::fixed) {
        // These are 16 to 19, beyond the block of 10 reserved above, so each is held back singly
        // and 11 to 15 stay free for other sounds.
        audio_.reserve_channel(channel);
    }

    // Muted until it is paused, so that not a note escapes while the music is switched off.
    play("bg_music",
         {.channel = sound_channels::bgMusic, .volume = 0, .loops = PlayOptions::forever});
    if (!session_.music) {
        audio_.pause(sound_channels::bgMusic);
    }
    // Ends the muting: music that was not paused becomes audible here.
    audio_.set_volume(sound_channels::bgMusic, music_volume);

    for (const std::string_view name : common_sounds) {
        preload(name);
    }
    // The session is read at each call, so switching the sound takes effect at once. A request
    // without a channel compares unequal to the music's and so counts as a sound.
    audio_.gate = [this](std::optional<int> channel) {
        return channel == sound_channels::bgMusic || session_.sound;
    };
}

std::string Sounds::file(std::string_view base_name) const {
    return std::string(base_name).append(suffix_);
}

void Sounds::preload(std::string_view base_name) {
    audio_.preload(file(base_name));
}

StartedSound Sounds::play_file(const std::string& file, SoundOptions options) {
    const auto channel = prepare_channel(options);
    if (!channel || !audio_.play(file, {.channel = channel, .loops = options.loops})) {
        return {};
    }
    return {*channel, starts_[*channel]};
}

void Sounds::stop(StartedSound sound) {
    // If the sound was start 3 on channel 12 and another has begun there since, `starts_[12]` is 4
    // and the newer sound plays on.
    if (sound && starts_[sound.channel] == sound.serial) {
        audio_.stop(sound.channel);
    }
}

void Sounds::buttonSound() {
    play("snd_generic");
}

void Sounds::play_sound(std::string_view name) {
    if (name == "button_sound") {
        buttonSound();
    }
}

void Sounds::eatSound() {
    play("eat", {.volume = 1});
}

Task Sounds::showelSound(double volume, bool slide_in, Millis delay) {
    // The volume is set on the channel now; the delayed `play` passes none and so keeps it.
    const auto channel = prepare_channel({.volume = volume});
    if (!channel) {
        return {};
    }
    return timers_.after(*this, delay, [this, channel, slide_in] {
        play(slide_in ? "shovel_slide_in" : "shovel_slide_out", {.channel = channel});
    });
}

void Sounds::fireSound(double volume) {
    // Three repeats after the first play make four in all.
    fire_ = play("fire", {.volume = volume, .loops = 3});
}

void Sounds::ovenHourStart(double volume) {
    oven_timer_ = play("oven_timer", {.volume = volume});
}

void Sounds::ovenEnd(double volume) {
    play("oven_end", {.volume = volume});
}

std::optional<int> Sounds::prepare_channel(const SoundOptions& options) {
    const auto channel = options.channel ? options.channel : audio_.find_free_channel();
    // Set before the sound starts, so that it is heard at this volume from its first moment.
    if (channel && options.volume) {
        audio_.set_volume(*channel, *options.volume);
    }
    return channel;
}

}  // namespace fornelo
