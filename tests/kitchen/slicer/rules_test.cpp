/*
 * Checks the slicer's rules as plain values: how points turn into levels and the win, how often
 * toys and extras may be thrown, and where a throw starts and heads. The parts that use chance are
 * run many times, with margins on the counts.
 */
#include "kitchen/slicer/rules.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

namespace fornelo::game_slicer {
namespace {

TEST(SlicerScore, TheLevelFollowsTheScoreUpAndDown) {
    const std::pair<int, int> levels[] = {{0, 1},  {10, 1}, {11, 2}, {20, 2}, {21, 3}, {31, 4},
                                          {41, 5}, {59, 5}, {40, 4}, {30, 3}, {10, 1}};
    Score score;
    for (const auto& [points, level] : levels) {
        // Adds the difference, so the table can list the totals. It visits both sides of each
        // limit, first rising and then falling.
        score.add(points - score.points());
        EXPECT_EQ(score.level(), level) << points;
        EXPECT_FALSE(score.won());
    }
}

TEST(SlicerScore, NeverGoesIntoDebtAndWinsByOvershooting) {
    Score score;
    score.add(-2);
    // Had the loss of 2 been kept as debt, this would give 57. At the other end 59 and 2 make 61,
    // which is held at 60.
    score.add(59);
    EXPECT_EQ(score.points(), 59);
    score.add(2);
    EXPECT_EQ(score.points(), 60);
    EXPECT_TRUE(score.won());
}

TEST(SlicerItemChooser, AdmitsAToyUpToExactlyItsShare) {
    const SpeedLevel& level = speed_levels.front();
    ItemChooser chooser;
    EXPECT_TRUE(chooser.admit(ItemGroup::toy, level));
    // Refused toys count as throws too. After the first toy its share is 1 in 1, then 1 in 2, down
    // to 1 in 9, all above a tenth; at 1 in 10 it is exactly the share, and the next toy is
    // admitted.
    for (int thrown = 1; thrown < 10; ++thrown) {
        EXPECT_FALSE(chooser.admit(ItemGroup::toy, level)) << thrown;
    }
    EXPECT_TRUE(chooser.admit(ItemGroup::toy, level));
    EXPECT_FALSE(chooser.admit(ItemGroup::toy, level));
    EXPECT_TRUE(chooser.admit(ItemGroup::extra, level));
}

TEST(SlicerItemChooser, ThrowsEveryKindButPizzasInPlaceOfTooManyOthers) {
    Random random;
    ItemChooser chooser;
    std::set<const SliceItem*> kinds;
    std::map<ItemGroup, int> counts;
    for (int thrown = 0; thrown < 1000; ++thrown) {
        const SliceItem& item = chooser.next(speed_levels[1], random);
        // The chooser returns a reference into `slice_items`, so the address tells the kinds
        // apart.
        kinds.insert(&item);
        ++counts[item.group];
    }
    EXPECT_EQ(kinds.size(), slice_items.size());
    EXPECT_NEAR(counts[ItemGroup::extra], 100, 5);
    EXPECT_NEAR(counts[ItemGroup::toy], 200, 5);
}

TEST(SlicerThrow, GoesUpAndAwayFromTheNearerEdge) {
    Random random;
    for (int thrown = 0; thrown < 100; ++thrown) {
        const auto [from, impulse] = random_throw(random);
        // Throws from x 50 go right and all others go left; y grows downwards, so -60 is up.
        EXPECT_EQ(impulse.x > 0, from.x == 50);
        EXPECT_NEAR(impulse.y, -60, 10);
    }
}

}  // namespace
}  // namespace fornelo::game_slicer
