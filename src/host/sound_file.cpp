/*
 * Both readers open a file through one gate, which turns a failed open and a header outside the
 * limits into the same empty handle. The duration is then worked out from the header alone, the
 * samples by a full read.
 */
#include "host/sound_file.h"

#include <memory>

#include <sndfile.h>

namespace fornelo {

namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

bool is_reasonable(const SF_INFO& info) {
    constexpr sf_count_t max_seconds = 300;
    // The length limit scales with the rate: at 44100 frames a second, 300 seconds allow 13230000
    // frames.
    return info.channels >= 1 && info.channels <= 2 && info.samplerate >= 4000 &&
           info.samplerate <= 96000 && info.frames > 0 &&
           info.frames <= max_seconds * info.samplerate;
}

SoundFile open_sound(const std::filesystem::path& path, SF_INFO& info) {
    SoundFile file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    if (!is_reasonable(info)) {
        file.reset();
    }
    return file;
}

}  // namespace

std::optional<Millis> sound_duration(const std::filesystem::path& file) {
    SF_INFO info{};
    if (!open_sound(file, info)) {
        return std::nullopt;
    }
    return 1000.0 * info.frames / info.samplerate;
}

Samples read_samples(const std::filesystem::path& file) {
    SF_INFO info{};
    const SoundFile sound = open_sound(file, info);
    if (!sound) {
        return {};
    }
    std::vector<std::int16_t> values(info.frames * info.channels);
    // A damaged file can yield fewer frames than its header promises, so the buffer shrinks to
    // what was read: 1000 stereo frames leave 2000 values.
    values.resize(sf_readf_short(sound.get(), values.data(), info.frames) * info.channels);
    return {info.samplerate, info.channels, std::move(values)};
}

}  // namespace fornelo
