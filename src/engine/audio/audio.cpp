/*
 * Plays sounds on a fixed set of channels and passes them on to an AudioOutput. A channel is
 * active while it holds a Playback, which carries the remaining time, the fade and the pause; the
 * volume belongs to the channel and outlasts the sound. The end of a sound is worked out from
 * elapsed time, so update must be called regularly or channels stay taken. Decoded sounds are
 * cached by file name.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <limits>

namespace fornelo {

namespace {

/// NaN counts as silence.
double clamp_volume(double volume) {
    // The comparison is false for NaN as well as for negative values. A volume of 1.7 becomes 1
    // and -0.2 becomes 0.
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

Millis playing_time(const SoundData& sound, int loops) {
    // Loops count the repeats after the first pass, so a sound of 2000 ms with 2 loops lasts 6000
    // ms. A negative count gives infinity, which no delta can use up.
    return loops < 0 ? std::numeric_limits<Millis>::infinity() : sound.duration() * (loops + 1.0);
}

}  // namespace

Audio::Audio(AudioOutput& output, const Files& files, Errors& errors)
    : output_(output), files_(files), errors_(errors) {}

Audio::~Audio() {
    stop_all();
}

void Audio::preload(const std::string& file) {
    load(file);
}

std::optional<int> Audio::play(const std::string& file, PlayOptions options) {
    if (gate && !gate(options.channel)) {
        return std::nullopt;
    }
    const SoundData* sound = load(file);
    // An explicitly chosen channel may be a reserved one; reservation only keeps the automatic
    // search away. An active channel is refused and not interrupted.
    const std::optional<int> channel = options.channel ? options.channel : find_free_channel();
    if (!sound || !channel || !is_channel(*channel) || is_active(*channel)) {
        return std::nullopt;
    }
    // The playback must exist first, because send_gain and send_paused skip idle channels. The
    // gain goes out before the sound starts, so that it does not begin at the channel's previous
    // loudness, and the pause goes out after it, so that a sound started while suspended is held.
    at(*channel).playback = Playback{.time_left = playing_time(*sound, options.loops)};
    send_gain(*channel);
    output_.play(*channel, *sound, std::max(options.loops, PlayOptions::forever));
    send_paused(*channel);
    started.emit(file, *channel);
    return channel;
}

void Audio::reserve(int count) {
    for (int channel = 1; channel <= count; ++channel) {
        reserve_channel(channel);
    }
}

void Audio::reserve_channel(int channel) {
    if (is_channel(channel)) {
        // Channels count from 1 and bits from 0, so channel 1 is bit 0. The range check makes a
        // count above channel_count harmless.
        reserved_.set(channel - 1);
    }
}

std::optional<int> Audio::find_free_channel() const {
    for (int channel = 1; channel <= channel_count; ++channel) {
        if (!reserved_.test(channel - 1) && !is_active(channel)) {
            return channel;
        }
    }
    return std::nullopt;
}

bool Audio::is_active(int channel) const {
    return is_channel(channel) && at(channel).playback;
}

bool Audio::is_paused(int channel) const {
    return is_active(channel) && at(channel).playback->paused;
}

void Audio::set_volume(int channel, double volume) {
    if (is_channel(channel)) {
        // The volume is stored for an idle channel too and applies to the next sound played there.
        at(channel).volume = clamp_volume(volume);
        send_gain(channel);
    }
}

double Audio::volume(int channel) const {
    return is_channel(channel) ? at(channel).volume : 0;
}

void Audio::set_master_volume(double volume) {
    master_volume_ = clamp_volume(volume);
    for_each_channel(&Audio::send_gain);
}

void Audio::pause(int channel) {
    set_paused(channel, true);
}

void Audio::resume(int channel) {
    set_paused(channel, false);
}

void Audio::stop(int channel) {
    if (is_active(channel)) {
        at(channel).playback.reset();
        output_.stop(channel);
    }
}

void Audio::pause_all() {
    for_each_channel(&Audio::pause);
}

void Audio::resume_all() {
    for_each_channel(&Audio::resume);
}

void Audio::stop_all() {
    for_each_channel(&Audio::stop);
}

void Audio::fade_out(int channel, Millis time) {
    if (is_active(channel) && time > 0) {
        Playback& playback = *at(channel).playback;
        // The fade starts from the present level, so a second call during a fade does not jump
        // back to full loudness. From level 1 over 500 ms it loses 0.002 per ms. A time of zero or
        // less stops at once.
        playback.fade_per_ms = playback.fade_level / time;
    } else {
        stop(channel);
    }
}

void Audio::update(Millis delta) {
    for (int channel = 1; channel <= channel_count; ++channel) {
        // A paused channel keeps both its remaining time and its fade level until it is resumed.
        if (is_active(channel) && !is_paused(channel)) {
            advance(channel, delta);
        }
    }
}

void Audio::set_suspended(bool suspended) {
    // Kept apart from the channels' own pauses, so that ending the suspension leaves those paused
    // that were paused one by one.
    suspended_ = suspended;
    for_each_channel(&Audio::send_paused);
}

const SoundData* Audio::load(const std::string& file) {
    const auto [entry, is_new] = sounds_.try_emplace(file);
    // A file that is missing or cannot be decoded leaves a null entry. Later calls find that
    // entry, so the failure is reported once and the file is not tried again.
    if (is_new) {
        if (const auto path = files_.path(file, Directory::resources)) {
            entry->second = output_.decode(*path);
        }
        if (!entry->second) {
            errors_.missing_asset.emit(file);
        }
    }
    return entry->second.get();
}

void Audio::for_each_channel(void (Audio::*action)(int channel)) {
    for (int channel = 1; channel <= channel_count; ++channel) {
        (this->*action)(channel);
    }
}

void Audio::set_paused(int channel, bool paused) {
    if (is_active(channel)) {
        at(channel).playback->paused = paused;
        send_paused(channel);
    }
}

void Audio::advance(int channel, Millis delta) {
    Playback& playback = *at(channel).playback;
    playback.time_left -= delta;
    playback.fade_level -= playback.fade_per_ms * delta;
    // The fade is checked first because its end must silence the output, whereas a sound that has
    // run out only gives up its channel. If both happen in the same update, the output is stopped.
    if (playback.fade_level <= 0) {
        stop(channel);
    } else if (playback.time_left <= 0) {
        // The loudspeaker lags a little, so it is left to finish by itself.
        at(channel).playback.reset();
    } else if (playback.fade_per_ms > 0) {
        send_gain(channel);
    }
}

void Audio::send_gain(int channel) {
    if (const auto& [volume, playback] = at(channel); playback) {
        // A master volume of 0.5, a channel volume of 0.8 and a fade at 0.5 give a gain of 0.2.
        output_.set_gain(channel, master_volume_ * volume * playback->fade_level);
    }
}

void Audio::send_paused(int channel) {
    if (is_active(channel)) {
        output_.set_paused(channel, suspended_ || is_paused(channel));
    }
}

}  // namespace fornelo
