#include "engine/core/text.h"

#include <gtest/gtest.h>

namespace fornelo {
namespace {

TEST(Text, OnlyAWholeFiniteNumberReadsAsOne) {
    const std::pair<const char*, double> numbers[] = {
        {"12", 12}, {" -1.5\n", -1.5}, {"+.5", 0.5}, {"2e3", 2000}, {"0x1F", 31}, {"-0X10", -16}};
    for (const auto& [spelling, number] : numbers) {
        EXPECT_EQ(text::to_number(spelling), number) << spelling;
    }
    for (const char* other :
         {"", " ", "-", "--1", "+-1", "0x", "1 2", "12px", "nan", "inf", "1e999"}) {
        EXPECT_EQ(text::to_number(other), std::nullopt) << other;
    }
}

TEST(Text, NumbersAreWrittenWithUpTo14Digits) {
    EXPECT_EQ(text::from_number(1'800'000'000), "1800000000");
    EXPECT_EQ(text::from_number(0.1 + 0.2), "0.3");
    EXPECT_EQ(text::from_number(1.0 / 3), "0.33333333333333");
    EXPECT_EQ(text::from_number(1e20), "1e+20");
}

TEST(Text, ChangingCaseLeavesAllButAsciiLettersAlone) {
    EXPECT_EQ(text::lower("@AZ[Č_1"), "@az[Č_1");
    EXPECT_EQ(text::upper("`az{č_1"), "`AZ{č_1");
}

}  // namespace
}  // namespace fornelo
