#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "host/directories.h"
#include "host/mixer_output.h"
#include "host/silent_output.h"

namespace fornelo {
namespace {

using std::chrono_literals::operator""ms;

struct SoundOutputTest : testing::Test {
    ~SoundOutputTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// A quarter of a second at half of the full level, in another format than the device's.
    std::filesystem::path make_tone(const std::string& name) {
        const std::filesystem::path file = folder.path() / name;
        const std::string command =
            "sox -n -r 22050 -c 1 '" + file.string() + "' synth 0.25 sine 440 vol 0.5";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return file;
    }

    void expect_durations(AudioOutput& output) {
        for (const char* name : {"tone.ogg", "tone.caf"}) {
            const auto sound = output.decode(make_tone(name));
            ASSERT_TRUE(sound) << name;
            EXPECT_NEAR(sound->duration(), 250, 1);
            output.play(1, *sound, 0);
        }
        std::ofstream(folder.path() / "damaged.ogg") << "OggS and nothing more";
        EXPECT_FALSE(output.decode(folder.path() / "damaged.ogg"));
        EXPECT_FALSE(output.decode(folder.path() / "missing.ogg"));
    }

    void record_to_disk() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    std::vector<std::int16_t> recorded() const {
        std::ifstream file(recording, std::ios::binary);
        std::vector<std::int16_t> samples;
        for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
            samples.push_back(sample);
        }
        return samples;
    }

    /// The highest level that was recorded so far, from 0 to 1, from this sample on.
    double peak(std::size_t from = 0) const {
        const std::vector<std::int16_t> samples = recorded();
        int highest = 0;
        for (std::size_t index = from; index < samples.size(); ++index) {
            highest = std::max<int>(highest, samples[index]);
        }
        return highest / 32768.0;
    }

    void wait_for_peak(double level, std::size_t from = 0) const {
        for (int tries = 0; tries < 3000 && peak(from) < level; ++tries) {
            std::this_thread::sleep_for(10ms);
        }
    }

    TemporaryDirectory folder;
    std::filesystem::path recording = folder.path() / "recording.raw";
};

TEST_F(SoundOutputTest, DurationsAreTheSameWithAndWithoutADevice) {
    SilentOutput silent;
    expect_durations(silent);
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        MixerOutput mixer;
        expect_durations(mixer);
    }
}

TEST_F(SoundOutputTest, OnlyWhatPlaysIsHeardAndAtItsGain) {
    record_to_disk();
    MixerOutput mixer;
    const auto tone = mixer.decode(make_tone("tone.caf"));
    const auto play = [&](int channel) {
        mixer.set_gain(channel, 0);
        mixer.play(channel, *tone, -1);
    };
    play(1);
    mixer.set_paused(1, true);
    mixer.set_gain(1, 1);
    play(2);
    mixer.stop(2);
    mixer.set_gain(2, 1);
    play(AudioOutput::channel_count);
    mixer.set_gain(AudioOutput::channel_count, 0.5);

    wait_for_peak(0.24);
    EXPECT_NEAR(peak(), 0.25, 0.02);
}

// A wave as slow as this moves by at most 47 a sample, so that a sound cut off mid-wave jumps
// by hundreds or thousands, unless it is stopped within 0.4 % of its period of its zero.
struct StoppedSoundTest : SoundOutputTest {
    StoppedSoundTest() {
        record_to_disk();
        const std::filesystem::path file = folder.path() / "hum.caf";
        const std::string command =
            "sox -n -r 44100 -c 1 '" + file.string() + "' synth 0.25 sine 20 vol 0.5";
        EXPECT_EQ(std::system(command.c_str()), 0);
        hum = mixer.emplace().decode(file);
    }

    /// The widest step from one frame to the next in all that was recorded.
    int widest_step() const {
        const std::vector<std::int16_t> samples = recorded();
        int widest = 0;
        for (std::size_t index = 2; index < samples.size(); ++index) {
            widest = std::max(widest, std::abs(samples[index] - samples[index - 2]));
        }
        return widest;
    }

    std::optional<MixerOutput> mixer;  ///< Made once it is told to record.
    std::unique_ptr<SoundData> hum;
};

TEST_F(StoppedSoundTest, FadesOutWithoutAClick) {
    mixer->play(1, *hum, -1);
    wait_for_peak(0.45);
    mixer->stop(1);
    mixer->stop(1);
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(widest_step(), 100);
    EXPECT_EQ(recorded().back(), 0);
}

// The next sound on the channel starts at once, beside the one that fades, at its own gain.
TEST_F(StoppedSoundTest, FadesOutWhileTheChannelPlaysItsNextSound) {
    mixer->play(1, *hum, -1);
    wait_for_peak(0.45);
    mixer->stop(1);
    const std::size_t stopped_at = recorded().size();
    mixer->set_gain(1, 1);
    mixer->play(1, *hum, 0);
    std::this_thread::sleep_for(400ms);
    EXPECT_LT(widest_step(), 100);
    EXPECT_GT(peak(stopped_at), 0.45);
    EXPECT_EQ(recorded().back(), 0);
}

}  // namespace
}  // namespace fornelo
