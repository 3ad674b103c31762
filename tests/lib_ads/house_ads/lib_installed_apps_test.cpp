#include "lib_ads/house_ads/lib_installed_apps.h"

#include <gmock/gmock.h>

#include "lib_ads/house_ads/house_ad_server.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

TEST(LibInstalledApps, GivesNeutralAnswersWhereItMayNotAsk) {
    const TestFrameOptions builds[] = {
        {},
        {.target = "itunes", .device = android_device()},
        {.device = android_device(), .config = {{"nativeBuild", false}}},
        {.device = android_device(), .config = {{"installed_apps_disabled", true}}},
    };
    for (const TestFrameOptions& build : builds) {
        TestFrame app(build);
        LibInstalledApps apps(app.frame);
        EXPECT_EQ(apps.get_installed_apps().value, std::nullopt);
        EXPECT_EQ(apps.is_app_installed("a").reason, "not available");
        apps.open_app("a");
        apps.inline_install("a");
        EXPECT_THAT(app.calls_to("installed_apps"), ElementsAre());
    }
}

TEST(LibInstalledApps, OnlyThePlayStoreGetsAStoreAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"play", R"(open_app({"package":"a","store_url":)"
                 R"("https://play.store.invalid/store/apps/details?id=a"}))"},
        {"amazon", R"(open_app({"package":"a"}))"},
    };
    for (const auto& [target, call] : cases) {
        TestFrame app({.target = target, .device = android_device()});
        LibInstalledApps(app.frame).open_app("a");
        EXPECT_THAT(app.calls_to("installed_apps"), ElementsAre("set_debug_mode(false)", call));
    }
}

TEST(InstalledPackages, AreShortenedAndEndAtTheFirstThatDoesNotFit) {
    TestFrame app({.config = {{"lib_ads_mivora_installed_apps_no_encode", true}}});
    const HouseAdServer server(app.frame, std::nullopt);
    EXPECT_EQ(server.installed_apps_query({}), "");
    EXPECT_EQ(server.installed_apps_query({"com.mivora.cake", "si.dorvel.apps.pie", "org.x"}),
              "&ia=m.cake;d.pie;org.x&iae=0");
    const std::string filler(1248, 'a');
    EXPECT_EQ(server.installed_apps_query({filler, "b"}), "&ia=" + filler + ";b&iae=0");
    EXPECT_EQ(server.installed_apps_query({filler, "bb", "c"}), "&ia=" + filler + "&iae=0");
}

}  // namespace
}  // namespace fornelo
