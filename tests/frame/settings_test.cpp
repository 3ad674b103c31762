#include <gmock/gmock.h>

#include "frame/configuration.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

Settings settings_of(const TestFrameOptions& options) {
    return TestFrame(options).mivora_settings;
}

// Each value as text, so that one table holds them all; "-" is absent.
std::string shown(Flag flag) {
    return flag.is_absent() ? "-" : flag.is_true() ? "true" : "false";
}

std::string shown(const std::optional<std::string>& text) {
    return text.value_or("-");
}

TEST(Settings, EachTargetHasItsOwnValuesAndAbsentIsNotFalse) {
    const char* targets[] = {"play", "itunes", "amazon", "windows", "vortalen", "huawei"};
    using Row = std::pair<std::function<std::string(const Settings&)>, std::array<const char*, 6>>;
    const auto flag = [](Flag Settings::*key) {
        return [key](const Settings& settings) { return shown(settings.*key); };
    };
    const std::map<std::string, Row> rows = {
        {"showAds", {flag(&Settings::showAds), {"true", "true", "true", "-", "false", "-"}}},
        {"nativeBuild",
         {flag(&Settings::nativeBuild), {"true", "true", "true", "true", "false", "true"}}},
        {"ads_provider_mode",
         {[](const Settings& settings) { return shown(settings.ads_provider_mode); },
          {"config", "config", "config", "-", "-", "-"}}},
        {"banners_disabled",
         {flag(&Settings::banners_disabled), {"true", "true", "true", "-", "true", "-"}}},
        {"google_firebase",
         {flag(&Settings::google_firebase), {"true", "true", "false", "-", "false", "-"}}},
        {"firebase_remote_config",
         {flag(&Settings::firebase_remote_config), {"true", "true", "-", "-", "-", "-"}}},
        {"ironsource_mediation",
         {flag(&Settings::ironsource_mediation), {"true", "true", "-", "-", "-", "-"}}},
        {"ironsource_impressions_log_singular",
         {flag(&Settings::ironsource_impressions_log_singular),
          {"true", "true", "-", "-", "-", "-"}}},
        {"ironsource_impressions_log_firebase",
         {flag(&Settings::ironsource_impressions_log_firebase),
          {"true", "true", "-", "-", "-", "-"}}},
        {"ironsource_adquality",
         {flag(&Settings::ironsource_adquality), {"-", "false", "-", "-", "-", "-"}}},
        {"ironsource_adquality_app_key",
         {[](const Settings& settings) { return shown(settings.ironsource_adquality_app_key); },
          {"-", "b81d4a29", "-", "-", "-", "-"}}},
        {"cmp_sfbx_appkey",
         {[](const Settings& settings) { return shown(settings.cmp_sfbx_appkey); },
          {"-", "2d7be013-5c6a-4f2e-9b71-0e5fa8c4d620", "-", "-", "-", "-"}}},
        {"push_notifications_delay",
         {[](const Settings& settings) {
              return fmt::format("{}", settings.push_notifications_delay);
          },
          {"0", "180", "0", "0", "0", "0"}}},
        {"parental_gate", {flag(&Settings::parental_gate), {"-", "-", "-", "-", "-", "-"}}},
        {"singular_enabled",
         {flag(&Settings::singular_enabled), {"true", "true", "true", "false", "false", "false"}}},
        {"show_cmp",
         {flag(&Settings::show_cmp), {"true", "true", "false", "false", "false", "false"}}},
        {"lib_ads_wait_consent",
         {flag(&Settings::lib_ads_wait_consent),
          {"true", "true", "false", "false", "false", "false"}}},
        {"push_notifications",
         {flag(&Settings::push_notifications), {"true", "true", "true", "true", "false", "true"}}},
        {"premium_version", {flag(&Settings::premium_version), {"-", "-", "-", "-", "true", "-"}}},
        {"force_show_rewarded",
         {flag(&Settings::force_show_rewarded), {"-", "-", "-", "-", "false", "-"}}},
        {"hide_crosspromo",
         {flag(&Settings::hide_crosspromo), {"false", "false", "false", "false", "true", "false"}}},
        {"hide_gdpr_notice",
         {flag(&Settings::hide_gdpr_notice), {"-", "-", "-", "-", "true", "-"}}},
        {"hide_privacy_button",
         {flag(&Settings::hide_privacy_button), {"-", "-", "-", "-", "true", "-"}}},
        {"disable_remote_config",
         {flag(&Settings::disable_remote_config), {"-", "-", "-", "-", "true", "-"}}},
        {"ReviewURL",
         {[](const Settings& settings) { return settings.ReviewURL; },
          {"https://play.store.invalid/details?id=si.dorvel.apps.fornelo",
           "https://itunes.store.invalid/app/fornelo",
           "https://amazon.store.invalid/android?p=si.dorvel.apps.fornelo",
           "https://windows.store.invalid/review/fornelo", "", ""}}},
    };
    for (std::size_t column = 0; column < std::size(targets); ++column) {
        const Settings settings = settings_of({.target = targets[column]});
        for (const auto& [key, row] : rows) {
            EXPECT_EQ(row.first(settings), row.second[column]) << targets[column] << " " << key;
        }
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
