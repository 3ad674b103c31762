#include "host/mixer_output.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "host/silent_output.h"
#include "host/sound_file.h"

namespace fornelo {

namespace {

constexpr int device_rate = 44100;
constexpr int device_channels = 2;
constexpr int buffer_frames = 1024;

// A sound that is stopped mid-wave would click, so it dies away over this many frames, while its
// channel's next sound may already play on the other mixer channel of the pair. The mixer halts
// the fading one a little later, by its own clock.
constexpr int stop_fade_frames = device_rate * 30 / 1000;
constexpr int stop_halt_ms = 30 + 2 * 1000 * buffer_frames / device_rate;

/// The mixer's effect on a stopped channel: the frames left of its fade, in `data`.
void fade_to_silence(int /*channel*/, void* stream, int bytes, void* data) {
    int& frames_left = *static_cast<int*>(data);
    const std::span samples(static_cast<Sint16*>(stream), bytes / sizeof(Sint16));
    for (std::size_t index = 0; index < samples.size(); index += device_channels) {
        const double gain = static_cast<double>(frames_left) / stop_fade_frames;
        for (int channel = 0; channel < device_channels; ++channel) {
            samples[index + channel] = static_cast<Sint16>(samples[index + channel] * gain);
        }
        frames_left = std::max(frames_left - 1, 0);
    }
}

/// The system's sound libraries print a page of complaints while they look for a device.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool open_device() {
    const MutedStandardError muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(device_rate, AUDIO_S16SYS, device_channels, buffer_frames, nullptr,
                               0) == 0;
}

std::vector<Sint16> in_device_format(Samples samples) {
    const bool fits = samples.channels == device_channels && samples.rate == device_rate;
    if (fits || samples.values.empty()) {
        return std::move(samples.values);
    }
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, samples.channels, samples.rate, AUDIO_S16SYS,
                           device_channels, device_rate),
        SDL_FreeAudioStream);
    SDL_AudioStreamPut(stream.get(), samples.values.data(), samples.values.size() * sizeof(Sint16));
    SDL_AudioStreamFlush(stream.get());
    std::vector<Sint16> values(SDL_AudioStreamAvailable(stream.get()) / sizeof(Sint16));
    SDL_AudioStreamGet(stream.get(), values.data(), values.size() * sizeof(Sint16));
    return values;
}

}  // namespace

class MixerOutput::Sound : public SoundData {
public:
    Sound(MixerOutput& output, const std::filesystem::path& file, Millis duration)
        : output_(output), duration_(duration), decoder_([this, file] { decode(file); }) {}

    ~Sound() override {
        decoder_.join();
        const std::lock_guard lock(output_.mutex_);
        for (Waiting& waiting : output_.waiting_) {
            if (waiting.sound == this) {
                waiting = {};
            }
        }
        Mix_FreeChunk(chunk_);
    }

    Millis duration() const override { return duration_; }

    /// Null until the sound is decoded.
    Mix_Chunk* chunk() const { return chunk_; }

private:
    void decode(const std::filesystem::path& file) {
        values_ = in_device_format(read_samples(file));
        const std::lock_guard lock(output_.mutex_);
        chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(values_.data()),
                                   values_.size() * sizeof(Sint16));
        output_.start_waiting();
    }

    MixerOutput& output_;
    Millis duration_;
    std::vector<Sint16> values_;
    Mix_Chunk* chunk_ = nullptr;
    std::thread decoder_;  ///< Last, so that it starts when the rest is made.
};

MixerOutput::MixerOutput() : has_device_(open_device()) {
    if (has_device_) {
        Mix_AllocateChannels(2 * channel_count);
    } else {
        std::fprintf(stderr, "fornelo: no sound device, playing in silence (%s)\n", SDL_GetError());
    }
}

MixerOutput::~MixerOutput() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SoundData> MixerOutput::decode(const std::filesystem::path& file) {
    if (!has_device_) {
        return SilentOutput().decode(file);
    }
    const auto duration = sound_duration(file);
    return duration ? std::make_unique<Sound>(*this, file, *duration) : nullptr;
}

void MixerOutput::play(int channel, const SoundData& sound, int loops) {
    if (has_device_) {
        const std::lock_guard lock(mutex_);
        Mix_HaltChannel(mixer_channel(channel));
        waiting_[channel - 1] = {&static_cast<const Sound&>(sound), loops};
        start_waiting();
    }
}

// A paused sound is silent already. Halting a channel takes its effects off it.
void MixerOutput::stop(int channel) {
    if (has_device_) {
        const std::lock_guard lock(mutex_);
        waiting_[channel - 1] = {};
        const int playing = mixer_channel(channel);
        if (Mix_Playing(playing) == 0 || Mix_Paused(playing) != 0) {
            Mix_HaltChannel(playing);
        } else {
            // The channel may still be fading from an earlier stop: its effect goes first, under
            // the mixer's own lock, so that the mixer's thread no longer reads the count.
            Mix_UnregisterAllEffects(playing);
            stop_fades_[playing] = stop_fade_frames;
            Mix_RegisterEffect(playing, fade_to_silence, nullptr, &stop_fades_[playing]);
            Mix_ExpireChannel(playing, stop_halt_ms);
            second_of_pair_.flip(channel - 1);
        }
    }
}

void MixerOutput::set_paused(int channel, bool paused) {
    if (has_device_) {
        const std::lock_guard lock(mutex_);
        (paused ? Mix_Pause : Mix_Resume)(mixer_channel(channel));
        waiting_[channel - 1].paused = paused;
        start_waiting();
    }
}

void MixerOutput::set_gain(int channel, double gain) {
    if (has_device_) {
        const std::lock_guard lock(mutex_);
        Mix_Volume(mixer_channel(channel), static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    }
}

int MixerOutput::mixer_channel(int channel) const {
    return 2 * (channel - 1) + (second_of_pair_.test(channel - 1) ? 1 : 0);
}

void MixerOutput::start_waiting() {
    for (int index = 0; index < channel_count; ++index) {
        Waiting& waiting = waiting_[index];
        if (waiting.sound && waiting.sound->chunk() && !waiting.paused) {
            Mix_PlayChannel(mixer_channel(index + 1), waiting.sound->chunk(), waiting.loops);
            waiting = {};
        }
    }
}

}  // namespace fornelo
