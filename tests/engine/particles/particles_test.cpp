/*
 * Lets emitters run for a set time in a test engine and compares the number, place, size and
 * colour of their particles. dots gives a type its images and size, started adds an emitter to
 * layer and starts it at once, and places turns particle positions into content coordinates, so
 * that they can be compared whatever group the emitter is in. Time passes in the steps that
 * rig.wait is given, and the expected counts and positions follow from those.
 */
#include "engine/particles/particles.h"

#include <gmock/gmock.h>

#include "engine/painter.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

ParticleType dots(ParticleType type = {}) {
    type.images = {"colored_dot_1.png", "colored_dot_2.png"};
    type.size = {10, 10};
    return type;
}

std::vector<Vec2> places(const Emitter& emitter) {
    std::vector<Vec2> result;
    for (const Particle& particle : emitter.particles()) {
        result.push_back(emitter.to_content(particle.position));
    }
    return result;
}

class ParticlesTest : public testing::Test {
protected:
    Emitter& started(Emitter::Options options) {
        Emitter& emitter = layer.add<Emitter>(std::move(options));
        emitter.start();
        return emitter;
    }

    TestEngine rig;
    Engine& engine = rig.engine;
    Group& layer = engine.stage.add<Group>();
};

TEST_F(ParticlesTest, EmitsAtItsRateForItsDurationAndThenDiesOut) {
    // The first emits every 41.7 ms, so at 0, 41.7 and 83.3 within 100 ms, and 24 x 3 s = 72 in
    // all; the second spaces them 16.7 ms apart and gets five out before 80 ms; a duration of 0
    // emits both at once.
    const struct {
        Emission emission;
        std::size_t after_100_ms;
        std::size_t total;
    } cases[] = {{{24, 3000}, 3, 72}, {{60, 80}, 5, 5}, {{2, 0}, 2, 2}};
    for (const auto& each : cases) {
        Emitter& emitter =
            layer.add<Emitter>({.type = dots({.lifeTime = 5000}), .emission = each.emission});
        rig.wait(100);
        EXPECT_TRUE(emitter.particles().empty());
        emitter.start();
        rig.wait(100);
        EXPECT_EQ(emitter.particles().size(), each.after_100_ms);
        // The oldest is 4100 ms old after this, under its 5000, so none has died yet; after 8100
        // ms even those emitted last, by 3000, are gone.
        rig.wait(4000);
        EXPECT_EQ(emitter.particles().size(), each.total);
        rig.wait(4000);
        EXPECT_TRUE(emitter.particles().empty());
    }
}

TEST_F(ParticlesTest, ParticlesMoveWithTheGroupButNotWithTheEmitter) {
    Emitter& emitter = started({.type = dots(), .position = {10, 20}});
    emitter.start_at({100, 200});
    layer.y = 5;
    rig.wait(100);
    // Both places have a y 5 greater than where they were emitted, since layer moved.
    const std::vector<Vec2> expected{{10, 25}, {100, 205}};
    EXPECT_EQ(places(emitter), expected);

    engine.stage.add<Group>(Vec2{160, 245}).insert(emitter);
    // The new group lies at {160, 245} and layer at {0, 5}, so taking off {160, 240} leaves the
    // emitter at the same point.
    emitter.set_position(emitter.position() - Vec2{160, 240});
    rig.wait(100);
    EXPECT_EQ(places(emitter), expected);
}

TEST_F(ParticlesTest, HeavyOnesFallOffTheScreenAndLightOnesHangUnderItsTop) {
    const auto with_weight = [&](double weight) -> Emitter& {
        return started({.type = dots({.velocityChange = -4,
                                      .weight = weight,
                                      .killOutsideScreen = true,
                                      .lifeTime = 60'000}),
                        .position = {160, 100}});
    };
    const Emitter& heavy = with_weight(0.5);
    const Emitter& light = with_weight(-0.05);
    rig.wait(1000);
    EXPECT_GT(places(heavy).at(0).y, 200);
    EXPECT_LT(places(light).at(0).y, 95);
    rig.wait(2000);
    EXPECT_TRUE(heavy.particles().empty());

    // Not killed outside the screen, it must still be there after 20 s, near the top edge rather
    // than far above it.
    const Emitter& cloud =
        started({.type = dots({.velocityChange = -4, .weight = -0.05, .lifeTime = 60'000}),
                 .position = {160, 100}});
    rig.wait(20'000);
    EXPECT_NEAR(places(cloud).at(0).y, engine.screen.visible().top, 40);
}

TEST_F(ParticlesTest, FadeGrowAndChangeColourWithAge) {
    const ParticleType type = dots({.scaleInSpeed = 10,
                                    .scaleMax = 4,
                                    .alphaStart = 0.2,
                                    .fadeInSpeed = 2,
                                    .fadeOutSpeed = -1,
                                    .fadeOutDelay = 300,
                                    .colorChange = {0, -255, 0}});
    const Emitter& emitter = started({.type = type});
    rig.wait(500);
    const Particle& particle = emitter.particles().at(0);
    EXPECT_EQ(particle.size(type), (Size{26, 26}));
    EXPECT_NEAR(particle.color(type).a, 0.87, 0.01);
    // Green loses 255 a second: after half a second 127.5 of 255 are left, which is 0.5; red has
    // no change.
    EXPECT_NEAR(particle.color(type).g, 0.5, 0.01);
    EXPECT_EQ(particle.color(type).r, 1);
}

TEST_F(ParticlesTest, WindCarriesWhatIsInItsLaneUntilItsOwnerEnds) {
    const ParticleType type = dots({.lifeTime = 5000});
    const Emitter& inside = started({.type = type, .position = {200, 110}});
    const Emitter& outside = started({.type = type, .position = {200, 170}});
    {
        const Owner owner;
        // Blows to the left along y = 100: the particle at 110 is 10 from its middle, the one at
        // 170 is 70 away, beyond the radius of 60.
        engine.particles.add_wind(
            owner, {.position = {360, 100}, .rotation = 270, .strength = 2, .radius = 60});
        rig.wait(1000);
    }
    const Vec2 carried = places(inside).at(0);
    EXPECT_LT(carried.x, 170);
    EXPECT_EQ(places(outside).at(0), (Vec2{200, 170}));
    rig.wait(1000);
    // The wind left no speed behind, so the particle rests where it was when the owner ended.
    EXPECT_EQ(places(inside).at(0), carried);
}

TEST_F(ParticlesTest, EachStartSoundsAndClearingRemovesTheEmitters) {
    std::vector<int> channels;
    engine.audio.started.listen(layer,
                                [&](const auto&, int channel) { channels.push_back(channel); });
    started(
        {.name = "stars", .type = dots(), .sound = EmitterSound{"game_slicer_emmiter.ogg", 18}});
    rig.wait(5000);
    engine.particles.find("stars")->start();
    EXPECT_THAT(channels, testing::ElementsAre(18, 18));

    engine.particles.clear();
    EXPECT_FALSE(engine.particles.find("stars"));
    EXPECT_EQ(layer.child_count(), 0U);
}

TEST_F(ParticlesTest, ABurstIsRepeatableDrawnInOneBatchAndLeavesTheGamesDrawsAlone) {
    // A copy, whose next draw is compared with the engine's to show that the bursts drew nothing
    // from engine.random.
    Random untouched = engine.random;
    const auto burst = [&] {
        layer.remove_children();
        engine.particles.random.seed(7);
        const Emitter& emitter =
            started({.type = dots({.velocityStart = 50, .directionVariation = 360}),
                     .emission = {50, 0},
                     .position = Screen::centre});
        rig.wait(300);
        return places(emitter);
    };
    const std::vector<Vec2> first = burst();
    EXPECT_NE(first.at(0), first.at(1));
    EXPECT_EQ(burst(), first);
    EXPECT_EQ(engine.random.real(0, 1), untouched.real(0, 1));

    Painter painter(engine);
    painter.build({320, 480});
    // Six vertices, two triangles, for each of the 50 particles; the first burst was removed and
    // adds none.
    EXPECT_EQ(painter.list().vertices.size(), 50U * 6);
    EXPECT_EQ(painter.list().batches.size(), 1U);
}

}  // namespace
}  // namespace fornelo
