/*
 * Lets a monkey play the game on several platforms and against several kinds of server, and fails
 * on any fault or on an expected screen that it did not reach. Each row of the table becomes a
 * test of its own.
 */
#include <gmock/gmock.h>

#include "support/monkey/outing.h"

namespace fornelo {
namespace {

struct Case {
    const char* name;
    Outing outing;
    std::set<std::string> screens;  ///< Together, all that the monkey knows.
};

using enum Outing::Server;

constexpr PixelSize small{360, 640};

const Case cases[] = {
    {"AndroidWithAds",
     {8, {.device = android_device(33), .screen = small}},
     {"notice", "more games", "carousel", "network ad"}},
    {"HouseAdsFirst", {6, {.device = android_device(28), .screen = small}}, {"house ad"}},
    {"IosBehindTheGate",
     {2,
      {.target = "itunes",
       .device = ios_device(),
       .config = {{"parental_gate", true}},
       .screen = small},
      misbehaving},
     {"gate", "exit question"}},
    {"AmazonDebug",
     {3,
      {.target = "amazon", .debug = true, .device = android_device(28), .screen = small},
      misbehaving},
     {"debug drawer", "rate dialog", "cup"}},
    {"WindowsDebug", {4, {.target = "windows", .debug = true, .screen = small}}, {"slicer"}},
    {"DistributorOffline",
     {5, {.target = "vortalen", .screen = small}, absent},
     {"menu", "kitchen", "oven", "table", "puzzle"}},
};

using MonkeyOuting = testing::TestWithParam<Case>;

// The row's screens are passed to the run and then required of its result. Reaching others as well
// is no failure, so a row lists just those that it must cover.
TEST_P(MonkeyOuting, SeesItsScreensAndBreaksNothing) {
    const Outing::Result result = GetParam().outing.run(1000, GetParam().screens);
    EXPECT_THAT(result.faults, testing::IsEmpty());
    EXPECT_THAT(result.screens, testing::IsSupersetOf(GetParam().screens));
}

// The row's name becomes the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Short, MonkeyOuting, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace fornelo
