#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

TEST(Logger, PrintsOnlyInADebugBuild) {
    TestFrame app;
    const Logger log = app.frame.logger("OVEN");
    for (const bool debug : {false, true}) {
        app.mivora_settings.debug = debug;
        log("{} degrees", 250);
        log.print_r(Json::parse(R"({"a": 1, "b": ["{}"]})"), "X");
        log.print_r(true);
    }
    EXPECT_THAT(app.fake_device.printed,
                testing::ElementsAre("OVEN (1800000000): 250 degrees", "X    [a] => 1",
                                     "X    [b] => {", "X        [1] => {}", "X    }", "true"));
}

}  // namespace
}  // namespace fornelo
