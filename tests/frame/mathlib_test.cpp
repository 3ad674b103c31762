#include "frame/mathlib.h"

#include <gtest/gtest.h>

namespace fornelo {
namespace {

TEST(Mathlib, AnglesGrowClockwiseFromTheRight) {
    const Vec2 from{5, 7};
    const std::pair<Vec2, double> cases[] = {
        {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{0, 0}, 0}};
    for (const auto& [offset, degrees] : cases) {
        EXPECT_DOUBLE_EQ(angleBetweenPoints(from, from + offset), degrees);
    }
}

TEST(Mathlib, TheClosestPointStaysOnTheSegment) {
    const Vec2 a{2, 2};
    const Vec2 b{6, 6};
    EXPECT_EQ(GetClosestPoint(a, b, {2, 6}), (Vec2{4, 4}));
    EXPECT_EQ(GetClosestPoint(a, b, {-9, 0}), a);
    EXPECT_EQ(GetClosestPoint(a, b, {9, 20}), b);
    EXPECT_EQ(GetClosestPoint(a, a, b), a);
}

}  // namespace
}  // namespace fornelo
