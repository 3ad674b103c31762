/*
 * Feeds single finger steps to the rule that decides when a swipe cuts a piece. Two ways of
 * cutting are told apart: a slow swipe that adds up over several steps, and one long step that
 * passes close enough. A step holds where the finger is and, optionally, where it was; the piece's
 * place and rotation come with each call.
 */
#include "kitchen/slicer/cut_rule.h"

#include <gmock/gmock.h>

namespace fornelo::game_slicer {
namespace {

constexpr double reach = 35;
constexpr Vec2 place{100, 100};

TEST(SlicerCutRule, ASlowSwipeCutsOnceItHasGoneFurtherThanTheReach) {
    CutRule rule(reach);
    // The piece is at y 100, so 40 and 64 are still out of reach, 60 and 36 away. Counting starts
    // at 70; 105 is exactly 35 further and not enough, while 106 is 36 further and cuts.
    for (const double y : {40, 64, 70, 105}) {
        EXPECT_FALSE(rule.check_slice({{100, y}}, place, 0)) << y;
    }
    const auto cut = rule.check_slice({{100, 106}}, place, 0);
    ASSERT_TRUE(cut);
    EXPECT_DOUBLE_EQ(cut->direction, 90);
    EXPECT_FALSE(cut->fast);
}

TEST(SlicerCutRule, MeasuresTheSwipeAsThePieceSeesItButTellsItsDirectionOnTheScreen) {
    CutRule rule(reach);
    EXPECT_FALSE(rule.check_slice({{70, 100}}, place, 200));
    // Finger and piece both moved down by 100, so to the piece the finger stood still at 30 to its
    // left. The next step takes it to 30 on the right, 60 in all, and cuts.
    EXPECT_FALSE(rule.check_slice({{70, 200}}, {100, 200}, 200)) << "the finger went with it";
    const auto cut = rule.check_slice({{130, 200}}, {100, 200}, 200);
    ASSERT_TRUE(cut);
    // The remainder lets 360 pass for 0, as both are the same direction.
    EXPECT_NEAR(std::remainder(cut->direction, 360), 0, 1e-9);
}

TEST(SlicerCutRule, OneLongStepCutsWhatItPasses) {
    const struct {
        const char* name;
        SwipeStep step;
        bool cuts;
    } cases[] = {
        {"through the middle", {{200, 100}, Vec2{0, 100}}, true},
        {"at the very reach", {{200, 135}, Vec2{0, 135}}, true},
        {"beyond the reach", {{200, 136}, Vec2{0, 136}}, false},
        {"stopping short", {{60, 100}, Vec2{0, 100}}, false},
        {"a step of 50", {{125, 130}, Vec2{75, 130}}, false},
        {"a step of 51", {{126, 130}, Vec2{75, 130}}, true},
        {"the first step", {{200, 100}}, false},
    };
    for (const auto& [name, step, cuts] : cases) {
        // A new rule for each case, so no earlier step counts towards a slow cut. The rotation of
        // 77 must not show in the direction, which stays 0.
        const auto cut = CutRule(reach).check_slice(step, place, 77);
        EXPECT_EQ(cut && cut->fast && cut->direction == 0, cuts) << name;
    }
}

}  // namespace
}  // namespace fornelo::game_slicer
