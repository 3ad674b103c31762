#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

// Every sound of the fake loudspeaker lasts one second.
class SoundsTest : public testing::Test, public TestFrame {
protected:
    SoundsTest() {
        audio.started.listen(*this, [this](const std::string& file, int channel) {
            started.push_back(fmt::format("{} on {} at {}", file, channel, audio.volume(channel)));
        });
    }

    Sounds& sounds = frame.sounds;
    std::vector<std::string> started;
};

TEST_F(SoundsTest, TheSoundSwitchSilencesAllButTheMusic) {
    session.sound = false;
    sounds.buttonSound();
    sounds.fireSound(1);
    EXPECT_FALSE(sounds.play("win", {.channel = 16}));
    audio.play(sounds.file("eat"));
    wait(5000);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(audio.is_active(sound_channels::bgMusic));
    EXPECT_FALSE(audio.is_paused(sound_channels::bgMusic));
    EXPECT_EQ(audio.volume(sound_channels::bgMusic), 0.2);

    session.sound = true;
    sounds.play_sound("other");
    sounds.play_sound("button_sound");
    EXPECT_THAT(started, ElementsAre("snd_generic.caf on 11 at 1"));
}

TEST_F(SoundsTest, SoundsTakeTheLowestFreeChannelWithItsLastVolume) {
    sounds.ovenHourStart(0.2);
    sounds.showelSound(0.5, true, 100);
    EXPECT_EQ(started.size(), 1u);
    wait(1200);
    sounds.buttonSound();
    sounds.eatSound();
    EXPECT_THAT(started,
                ElementsAre("oven_timer.caf on 11 at 0.2", "shovel_slide_in.caf on 12 at 0.5",
                            "snd_generic.caf on 11 at 0.2", "eat.caf on 12 at 1"));
}

TEST_F(SoundsTest, AFreeSoundNeverTakesAFixedChannel) {
    for (int sound = 0; sound < 6; ++sound) {
        sounds.buttonSound();
    }
    EXPECT_THAT(started, ElementsAre("snd_generic.caf on 11 at 1", "snd_generic.caf on 12 at 1",
                                     "snd_generic.caf on 13 at 1", "snd_generic.caf on 14 at 1",
                                     "snd_generic.caf on 15 at 1", "snd_generic.caf on 20 at 1"));
}

TEST_F(SoundsTest, AStopNeverHitsTheNextSoundOnTheChannel) {
    sounds.ovenHourStart(1);
    wait(1100);
    sounds.fireSound(1);
    sounds.ovenHourStop();
    wait(3500);
    EXPECT_TRUE(audio.is_active(11));
    sounds.stopFireSound();
    EXPECT_FALSE(audio.is_active(11));
}

TEST_F(SoundsTest, WithoutAFreeChannelTheSoundIsDropped) {
    while (audio.find_free_channel()) {
        ASSERT_TRUE(sounds.play("eat"));
    }
    started.clear();
    sounds.ovenEnd(0.1);
    sounds.showelSound(0.1, false, 1500);
    wait(2000);
    EXPECT_TRUE(started.empty());
}

TEST(Sounds, MusicThatIsSwitchedOffStartsPaused) {
    TestRuntime runtime(android_device());
    FrameModules modules(runtime, {}, {});
    modules.frame().session.music = false;
    modules.frame().sounds.set_up();
    EXPECT_TRUE(runtime.audio.is_paused(sound_channels::bgMusic));
}

TEST(Sounds, DevicesPlayOggExceptForTheAppStore) {
    EXPECT_EQ(TestFrame({.device = android_device()}).frame.sounds.file("eat"), "eat.ogg");
    EXPECT_EQ(TestFrame({.target = "itunes", .device = ios_device()}).frame.sounds.file("eat"),
              "eat.caf");
}

}  // namespace
}  // namespace fornelo
