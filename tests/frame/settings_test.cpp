#include <gmock/gmock.h>

#include "frame/configuration.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr Flag absent;

Settings settings_of(const TestFrameOptions& options) {
    return TestFrame(options).mivora_settings;
}

TEST(Settings, EachTargetHasItsOwnSwitchesAndAbsentIsNotFalse) {
    const char* targets[] = {"play", "itunes", "amazon", "windows", "vortalen", "huawei"};
    const struct {
        const char* key;
        Flag Settings::*flag;
        std::array<Flag, 6> by_target;
    } rows[] = {
        {"showAds", &Settings::showAds, {true, true, true, absent, false, absent}},
        {"nativeBuild", &Settings::nativeBuild, {true, true, true, true, false, true}},
        {"banners", &Settings::banners_disabled, {true, true, true, absent, true, absent}},
        {"firebase", &Settings::google_firebase, {true, true, false, absent, false, absent}},
        {"singular", &Settings::singular_enabled, {true, true, true, false, false, false}},
        {"consent", &Settings::lib_ads_wait_consent, {true, true, false, false, false, false}},
        {"reminders", &Settings::push_notifications, {true, true, true, true, false, true}},
        {"gate", &Settings::parental_gate, {}},
    };
    for (std::size_t column = 0; column < std::size(targets); ++column) {
        const Settings settings = settings_of({.target = targets[column]});
        for (const auto& row : rows) {
            EXPECT_EQ(settings.*row.flag, row.by_target[column]) << targets[column] << row.key;
        }
        EXPECT_EQ(settings.ads_provider_mode.has_value(), settings.showAds.is_true());
        EXPECT_EQ(settings.cmp_sfbx_appkey.has_value(), settings.targetPlatform == "itunes");
        EXPECT_EQ(settings.ReviewURL.empty(), column >= 4);
        EXPECT_TRUE(settings.server_host.ends_with(".invalid"));
    }
}

TEST(Settings, SomeFollowTheDeviceAndTheDebugFlag) {
    EXPECT_EQ(settings_of({.device = android_device(19)}).network_mode, "http://");
    EXPECT_EQ(settings_of({.device = android_device(20)}).network_mode, "https://");
    EXPECT_TRUE(settings_of({.debug = true}).force_simulated_ads);
    EXPECT_FALSE(settings_of({.debug = true, .device = ios_device()}).force_simulated_ads);
    EXPECT_EQ(settings_of({.target = "itunes", .debug = true}).push_notifications_delay, 60);
    EXPECT_FALSE(settings_of({}).show_ad_loading_screen);
    EXPECT_TRUE(
        settings_of({.screen = Screen({720, 1280}, {.bottom = 34})}).show_ad_loading_screen);
}

TEST(Settings, TheOverlayReplacesAndRemovesOnlyTheKeysThatItNames) {
    const TestFrame app({.target = "itunes", .config = Json::parse(R"({
        "showAds": null, "design_game_height": null, "singular_secret": null,
        "ReviewURL": "https://review.invalid", "banner_width": 1e300, "other_module": [1],
        "notifications": [{"alert": "Hello", "badge": 2}],
        "interstitial_params": {"change_scene_max_counter": "3",
                                "ad_unit_ids": {"exit": {"p": "ironsource", "sid": 12}}}})")});
    const Settings& settings = app.mivora_settings;

    EXPECT_TRUE(settings.showAds.is_absent());
    EXPECT_TRUE(settings.parental_gate.is_absent());
    EXPECT_EQ(settings.design_game_height, 570);
    EXPECT_FALSE(settings.singular_secret);
    EXPECT_EQ(settings.ReviewURL, "https://review.invalid");
    EXPECT_EQ(settings.banner_width, std::numeric_limits<int>::max());
    ASSERT_EQ(settings.notifications.size(), 1u);
    EXPECT_EQ(settings.notifications[0].badge, 2);
    EXPECT_EQ(settings.interstitial_params.change_scene_max_counter, 3);
    EXPECT_EQ(settings.interstitial_params.ad_unit_ids.at("exit").sid, "12");

    EXPECT_TRUE(app.frame.configuration.contains("other_module"));
    EXPECT_TRUE(app.frame.configuration.contains("server_host"));
    EXPECT_FALSE(app.frame.configuration.contains("singular_secret"));
}

TEST(Settings, AWrongTypeIsRefusedByItsKeyWithoutShowingTheValue) {
    const std::pair<std::string, Json> cases[] = {
        {"singular_secret", Json::array({"hush"})},
        {"showAds", "hush"},
        {"rate_after_days", "hush"},
        {"notifications", Json::array({"hush"})},
        {"interstitial_params", {{"ad_unit_ids", "hush"}}},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT(
            [&] {
                settings_of({.config = {{entry.first, entry.second}}});
            },
            ThrowsMessage<ConfigError>(AllOf(HasSubstr(entry.first), Not(HasSubstr("hush")))));
    }
}

TEST(Configuration, AFileMustHoldAnObject) {
    TestRuntime runtime;
    const auto file = runtime.documents.path() / "config.json";
    EXPECT_THROW(read_config_file(file), ConfigError);
    EXPECT_THROW(read_config_file(runtime.documents.path()), ConfigError);
    for (const char* content : {"", "[1]", "{\"a\":"}) {
        ASSERT_TRUE(runtime.files.write("config.json", content));
        EXPECT_THROW(read_config_file(file), ConfigError) << content;
    }
}

}  // namespace
}  // namespace fornelo
