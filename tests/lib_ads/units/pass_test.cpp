/*
 * Checks that a Pass notices by itself when its Waterfall gets new hooks, and drops what it
 * remembered of the old ones.
 */
#include "lib_ads/units/pass.h"

#include <gtest/gtest.h>

namespace fornelo {
namespace {

std::vector<Hook> hooks_of(std::initializer_list<const char*> providers) {
    std::vector<Hook> hooks;
    for (const char* provider : providers) {
        hooks.push_back({.p = provider, .fpe = true});
    }
    return hooks;
}

// Positions count from 1, and 0 stands before the first hook. The show at 1 makes the third hook,
// also "a", one to skip; after the replacement the new "a" at 1 must not be skipped.
TEST(Pass, ANewRecordEndsThePassOverTheOldHooksWithoutBeingTold) {
    Waterfall waterfall(hooks_of({"a", "b", "a"}));
    Pass pass(waterfall);
    pass.move_to(1);
    pass.note_show();
    pass.move_to(3);
    ASSERT_TRUE(pass.skip_same_provider());
    ASSERT_TRUE(pass.ends_at(1));

    waterfall.replace(hooks_of({"a", "c"}));
    EXPECT_EQ(waterfall.position(), 0);
    EXPECT_FALSE(pass.ends_at(1)) << "a pass over the old hooks is under way";
    pass.move_to(1);
    EXPECT_FALSE(pass.skip_same_provider()) << "the provider shown last is of the old record";
    EXPECT_EQ(pass.end(), std::nullopt) << "a hook of the old record waits to be tried";
    EXPECT_TRUE(pass.advance());
    EXPECT_EQ(waterfall.position(), 2);
}

}  // namespace
}  // namespace fornelo
