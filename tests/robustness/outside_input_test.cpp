/*
 * Feeds damaged input to the game through a Fuzzer, with one test for each entry of readers(),
 * which the parameter selects by index.
 */
#include <gmock/gmock.h>

#include "support/fuzzer/fuzzer.h"

namespace fornelo {
namespace {

using OutsideInput = testing::TestWithParam<std::size_t>;

TEST_P(OutsideInput, NeverBreaksTheGame) {
    Fuzzer fuzzer(readers()[GetParam()], 1);
    fuzzer.feed(100);
    fuzzer.feed_new_game();
}

INSTANTIATE_TEST_SUITE_P(Damaged, OutsideInput, testing::Range<std::size_t>(0, readers().size()),
                         [](const auto& test) { return readers()[test.param].name; });

}  // namespace
}  // namespace fornelo
