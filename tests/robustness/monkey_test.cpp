#include <gmock/gmock.h>

#include "support/monkey/outing.h"

namespace fornelo {
namespace {

TEST(Monkey, Runs) {
    EXPECT_THAT(Outing::of(1).run(100).faults, testing::IsEmpty());
}

}  // namespace
}  // namespace fornelo
