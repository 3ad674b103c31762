#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

struct FailingApp : ErrorConsole, TestFrame {
    explicit FailingApp(bool debug) : TestFrame({.debug = debug, .device = android_device()}) {
        fail_on_error.cancel();
        handler = frame.utils.errors.handleErrors(this);
    }

    void print(std::string_view text, Color) override { lines.emplace_back(text); }

    void fail(int times, const std::string& message = "burnt") {
        for (int count = 0; count < times; ++count) {
            errors.guard("oven", [&] { throw std::runtime_error(message); });
        }
    }

    Task handler;
    std::vector<std::string> lines;
};

TEST(ErrorHandler, AReleaseBuildReportsWholeAndShowsNothing) {
    FailingApp app(false);
    const std::string message(300, 'x');
    app.fail(20, message);
    app.handler.cancel();
    app.fail(1);

    ASSERT_EQ(app.native_calls.size(), 20u);
    EXPECT_EQ(app.calls_to("firebase")[0],
              "LogError(\"errorMessage: " + message + " stackTrace: in oven\")");
    EXPECT_EQ(app.analytics_events[0].log_params, "errorMessage: " + message);
    EXPECT_TRUE(app.lines.empty());
    EXPECT_FALSE(app.alerts.current());
}

TEST(ErrorHandler, ADebugBuildSwallowsTenAndThenOpensOneAlertAtATime) {
    FailingApp app(true);
    app.fail(1);
    EXPECT_THAT(app.lines, ElementsAre("-- RUNTIME ERROR ( 9 ) " + std::string(43, '-'), "burnt",
                                       "in oven", std::string(63, '-')));
    app.fail(9);
    EXPECT_FALSE(app.alerts.current());

    app.fail(1);
    EXPECT_TRUE(app.alerts.current());
    app.lines.clear();
    app.fail(1);
    EXPECT_THAT(app.lines.at(0), testing::HasSubstr("( -1 )"));
    app.alerts.answer(1);
    EXPECT_FALSE(app.alerts.current());
}

}  // namespace
}  // namespace fornelo
