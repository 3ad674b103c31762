#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "support/fake_ports.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

/// Knows how loud each channel is.
struct Loudspeaker : FakeAudioOutput {
    struct Channel {
        bool playing = false;
        bool paused = false;
        double gain = 1;
    };

    std::unique_ptr<SoundData> decode(const std::filesystem::path& file) override {
        decoded.push_back(file);
        return file == "missing" ? nullptr : FakeAudioOutput::decode(file);
    }
    void play(int channel, const SoundData&, int) override { channels[channel].playing = true; }
    void stop(int channel) override { channels[channel].playing = false; }
    void set_paused(int channel, bool paused) override { channels[channel].paused = paused; }
    void set_gain(int channel, double gain) override { channels[channel].gain = gain; }

    double loudness(int number) {
        const Channel& channel = channels[number];
        return channel.playing && !channel.paused ? channel.gain : 0;
    }

    std::map<int, Channel> channels;
    std::vector<std::string> decoded;
};

struct AudioTest : testing::Test {
    Loudspeaker output;
    Files files{{}};
    Errors errors;
    Audio audio{output, files, errors};
    Owner owner;
};

TEST_F(AudioTest, TakesTheLowestFreeChannelAndDropsWhatFindsNone) {
    std::vector<int> started;
    audio.started.listen(owner, [&](const auto&, int channel) { started.push_back(channel); });
    audio.reserve(30);
    EXPECT_EQ(audio.play("a"), 31);
    audio.pause(31);
    EXPECT_EQ(audio.play("a"), 32);
    EXPECT_FALSE(audio.play("a"));
    EXPECT_EQ(audio.play("a", {.channel = 1}), 1);
    for (const int unusable : {1, 0, -1, 33}) {
        EXPECT_FALSE(audio.play("a", {.channel = unusable}));
        audio.set_volume(unusable, 1);
        audio.fade_out(unusable, 0);
    }
    audio.stop(31);
    EXPECT_EQ(audio.play("a"), 31);
    EXPECT_THAT(started, ElementsAre(31, 32, 1, 31));
}

TEST_F(AudioTest, AChannelIsBusyForItsPlaysAndItsPauses) {
    audio.play("a", {.channel = 1, .loops = PlayOptions::forever});
    audio.play("a", {.channel = 2, .loops = 3});
    audio.update(3999);
    audio.pause_all();
    audio.update(5000);
    audio.resume_all();
    EXPECT_TRUE(audio.is_active(2));
    audio.update(1);
    EXPECT_FALSE(audio.is_active(2));
    audio.update(1e9);
    EXPECT_TRUE(audio.is_active(1));
}

TEST_F(AudioTest, VolumesMultiplyAndAFadeLeavesThemAsTheyWere) {
    audio.set_volume(1, 0.5);
    audio.play("a");
    audio.set_master_volume(0.5);
    EXPECT_DOUBLE_EQ(output.loudness(1), 0.25);
    audio.fade_out(1, 400);
    audio.update(200);
    EXPECT_DOUBLE_EQ(output.loudness(1), 0.125);
    audio.update(201);
    EXPECT_EQ(output.loudness(1), 0);
    EXPECT_EQ(audio.play("a"), 1);
    EXPECT_DOUBLE_EQ(output.loudness(1), 0.25);
}

TEST_F(AudioTest, ComingBackFromTheBackgroundLeavesPausedMusicPaused) {
    audio.play("music");
    audio.pause(1);
    audio.play("before");
    audio.set_suspended(true);
    audio.play("meanwhile");
    EXPECT_EQ(output.loudness(2) + output.loudness(3), 0);
    audio.set_suspended(false);
    EXPECT_EQ(output.loudness(1), 0);
    EXPECT_EQ(output.loudness(2) + output.loudness(3), 2);
}

TEST_F(AudioTest, TheGateSeesOnlyANamedChannel) {
    audio.gate = [](std::optional<int> channel) { return channel == 1; };
    EXPECT_FALSE(audio.play("a"));
    EXPECT_FALSE(audio.play("a", {.channel = 2}));
    EXPECT_EQ(audio.play("a", {.channel = 1}), 1);
}

TEST_F(AudioTest, AFileIsDecodedOrReportedMissingOnce) {
    std::vector<std::string> missing;
    errors.missing_asset.listen(owner, [&](const std::string& file) { missing.push_back(file); });
    audio.preload("a");
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(audio.play("missing"));
        EXPECT_TRUE(audio.play("a"));
    }
    EXPECT_THAT(output.decoded, ElementsAre("a", "missing"));
    EXPECT_THAT(missing, ElementsAre("missing"));
}

}  // namespace
}  // namespace fornelo
