#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

TEST(Analytics, TheBuildAndTheDeviceDecideWhoHearsAnEvent) {
    const struct {
        TestFrameOptions options;
        bool announced;
        bool sent;
    } cases[] = {
        {{.device = android_device()}, true, true},
        {{}, true, false},
        {{.target = "amazon", .device = android_device()}, true, false},
        {{.device = android_device(), .config = {{"nativeBuild", false}}}, true, false},
        {{.target = "windows", .device = android_device()}, false, false},
    };
    for (const auto& [options, announced, sent] : cases) {
        TestFrame app(options);
        Analytics& analytics = app.frame.utils.analytics;
        EXPECT_EQ(analytics.logScreen("menu"), announced);
        EXPECT_EQ(analytics.logEvent("opened", {}), announced);
        EXPECT_EQ(analytics.logEvent("banner", "tap", "top"), announced);
        EXPECT_EQ(app.analytics_events.size(), announced ? 3u : 0u);
        EXPECT_EQ(app.calls_to("firebase").size(), sent ? 3u : 0u);
    }
}

TEST(Analytics, EachKindOfEventTakesItsOwnCall) {
    TestFrame app({.device = android_device()});
    Analytics& analytics = app.frame.utils.analytics;
    analytics.init_firebase_analytics();
    analytics.logEvent("empty", {});
    analytics.logEvent("plain", {{"n", 2}, {"on", true}, {"none", nullptr}});
    analytics.logEvent("typed", {{"n", 2}, {"sum", typed_value(0.5, "double")}});
    analytics.logEvent("banner", "tap", std::nullopt);
    analytics.logScreen("menu");

    EXPECT_THAT(
        app.calls_to("firebase"),
        ElementsAre("init()", "SetDebugMode(false)", R"(LogEvent("empty",{}))",
                    R"(LogEvent("plain",{"n":2,"on":true}))",
                    R"(LogEvent_typed("typed",{"n":2,"sum":{"kind":"double","value":0.5}}))",
                    R"(LogEvent("banner",{"tap":"not_set"}))", R"(LogScreen("menu"))"));
    EXPECT_EQ(app.analytics_events[3].log_params, "tap");
    EXPECT_EQ(app.analytics_events[4].log_name, "screen_view");
    EXPECT_EQ(app.analytics_events[4].log_params, Json({{"screen_name", "menu"}}));
}

TEST(Analytics, TextsAreCutForTheSdkButAnnouncedWhole) {
    TestFrame app({.device = android_device()});
    const std::string name(50, 'n');
    const std::string value = "a\n" + std::string(150, 'v');
    app.frame.utils.analytics.logEvent("long", {{name, value}});

    EXPECT_EQ(app.native_calls.at(0).args[1],
              Json({{std::string(40, 'n'), "a " + std::string(98, 'v')}}));
    EXPECT_EQ(app.analytics_events.at(0).log_params, Json({{name, value}}));
}

}  // namespace
}  // namespace fornelo
