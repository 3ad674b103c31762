/*
 * Runs bodies through whole engine frames and checks where their stage objects end up after
 * impulses, falls and landings. The fixture puts an object on the stage and gives it a body. A
 * test then advances time with engine.update or rig.wait and reads x, y and rotation from the
 * object itself.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

constexpr Millis frame = 1000.0 / 60;

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() { physics.start(); }

    // Category 2 with a mask of 1 keeps discs from meeting each other, so a test may leave earlier
    // discs in the world.
    Rect& disc(Vec2 position) {
        Rect& object = engine.stage.add<Rect>({.size = {70, 70}, .position = position});
        physics.add_body(object, {.radius = 35, .category = 2, .collides_with = 1});
        return object;
    }

    Rect& floor(double top, std::function<void(DisplayObject&)> on_collision = {}) {
        Rect& object = engine.stage.add<Rect>(
            {.size = {320, 10}, .position = {0, top}, .anchor = anchors::top_left});
        physics.add_body(object, {.is_static = true, .on_collision = std::move(on_collision)});
        return object;
    }

    TestEngine rig;
    Engine& engine = rig.engine;
    Physics& physics = engine.physics;
};

TEST_F(PhysicsTest, ThrownDiscPeaksOnTheScreenAndSpinsGently) {
    // The rise grows with the square of the impulse: 440 - 234 = 206 for 50, and 206 * 1.96 is
    // about 404 for 70, close to the 406 expected.
    for (const auto& [impulse, expected_peak] : {std::pair{50.0, 234.0}, {70.0, 34.0}}) {
        Rect& thrown = disc({160, 440});
        physics.apply_linear_impulse(thrown, {0, -impulse});
        physics.apply_angular_impulse(thrown, 50);
        double peak = thrown.y;
        for (int i = 0; i < 120; ++i) {
            engine.update(frame);
            peak = std::min(peak, thrown.y);
        }
        EXPECT_NEAR(peak, expected_peak, 1);
        EXPECT_NEAR(thrown.rotation, 164, 2);
    }
}

TEST_F(PhysicsTest, FallsAlikeAtAnyFrameRateAndNotWhilePaused) {
    std::vector<double> depths;
    for (const int frames : {25, 60, 144}) {
        const Rect& falling = disc({160, 0});
        physics.pause();
        rig.wait(500);
        EXPECT_EQ(falling.y, 0);
        physics.start();
        for (int i = 0; i < frames; ++i) {
            engine.update(1000.0 / frames);
        }
        depths.push_back(falling.y);
    }
    EXPECT_NEAR(depths[0], 149.5, 1);
    // Equal to the last bit, which steps as long as the frame, 40 ms against 6.9, would not give.
    EXPECT_THAT(depths, testing::Each(depths[0]));
}

TEST_F(PhysicsTest, BoxLiesWhereItsAnchorPutsItAndFollowsItsObject) {
    floor(300);
    Rect& box = engine.stage.add<Rect>(
        {.size = {40, 60}, .position = {160, 200}, .anchor = anchors::bottom_right});
    physics.add_body(box, {});
    rig.wait(3000);
    EXPECT_NEAR(box.x, 160, 1);
    EXPECT_NEAR(box.y, 300, 1);

    box.x = 500;
    rig.wait(1000);
    EXPECT_GT(box.y, 400);
}

TEST_F(PhysicsTest, ImpulseAtACornerTurnsTheBodyUntilDampingStopsIt) {
    Rect& box = engine.stage.add<Rect>({.size = {35, 35}, .anchor = anchors::top_left});
    physics.add_body(box, {.angular_damping = 3});
    // The impulse acts at the object's position, here a corner and not the centre, and so turns
    // the box.
    physics.apply_linear_impulse(box, {5, 0});
    rig.wait(3000);
    const double turned = box.rotation;
    rig.wait(1000);
    EXPECT_GT(turned, 90);
    EXPECT_NEAR(box.rotation, turned, 1);
}

TEST_F(PhysicsTest, FilteredBodiesPassEachOtherAndAListenerMayChangeTheWorld) {
    std::vector<double> hits;
    floor(300, [&](DisplayObject& other) {
        hits.push_back(std::round(other.x));
        other.remove();
        // Put below the floor, so that it never hits it. The floor and two such discs make the
        // final count of 3.
        disc({160, 1000});
    });
    disc({150, 100});
    // Starts 10 higher and so lands second. The discs overlap, and touching would push them off
    // 150 and 170.
    disc({170, 90});
    rig.wait(2000);
    EXPECT_THAT(hits, testing::ElementsAre(150, 170));
    EXPECT_EQ(physics.body_count(), 3U);
}

TEST_F(PhysicsTest, BodiesEndWithTheirObjectsEvenBetweenTwoCollisionsOfAStep) {
    int hits = 0;
    floor(300, [&](DisplayObject&) {
        ++hits;
        for (DisplayObject* child : engine.stage.children()) {
            if (dynamic_cast<Rect*>(child)) {
                child->remove();
                physics.apply_linear_impulse(*child, {1, 1});
            }
        }
    });
    // Both reach the floor in the same step. The first hit removes the floor and both discs, so
    // the second must not be reported.
    disc({100, 100});
    disc({200, 100});
    rig.wait(2000);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(physics.body_count(), 0U);
}

}  // namespace
}  // namespace fornelo
