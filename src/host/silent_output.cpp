/*
 * Decoding here only measures the file: the result carries a length and no samples, and a file
 * whose length cannot be read gives null.
 */
#include "host/silent_output.h"

#include "host/sound_file.h"

namespace fornelo {

namespace {

class Silence : public SoundData {
public:
    explicit Silence(Millis duration) : duration_(duration) {}

    Millis duration() const override { return duration_; }

private:
    Millis duration_;
};

}  // namespace

std::unique_ptr<SoundData> SilentOutput::decode(const std::filesystem::path& file) {
    const auto duration = sound_duration(file);
    return duration ? std::make_unique<Silence>(*duration) : nullptr;
}

}  // namespace fornelo
