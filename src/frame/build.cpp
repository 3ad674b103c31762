/*
 * Builds the settings in layers, where a later layer overwrites an earlier one. Fixed base values
 * come first, then what the device and the target store call for, then the configuration and its
 * section for the target. The ad-free and distributor values follow, so the configuration can't
 * undo them. The build's overlay has the last word.
 */
#include "frame/build.h"

#include "frame/settings_keys.h"

namespace fornelo {
namespace {

// U+FE0F, U+200D and the skin tone U+1F3FB shape the emoji beside them, so they have to stay next
// to it when a text is edited.
constexpr const char* reminders[] = {
    "It’s time to bake a pizza. 🍕",
    "🍍 Get ready to make the Hawaiian pizza. 🏝\uFE0F",
    "Have fun and invent new pizza recipes. 🥳",
    "Pizzeria is fully yours. 🙌",
    "Ever wanted to be a pizza chef? \U0001F9D1\U0001F3FB\u200D\U0001F373",
    "Come to unleash your creativity. 🌈",
    "Wow! Your pizza is really yummy. 😋",
    "Pizza is always a good choice. 👍 ",
    "Let’s bake a perfect pizza now. 🍽\uFE0F",
    "Can you make the best 🍕 in the world?",
};

// Has to run before the other steps, which switch some of these on again: `show_cmp` and
// `singular_enabled` are false here and true for "play".
void set_base_values(Settings& settings) {
    settings.design_game_height = 704;
    settings.app_version = "1.60";
    settings.nativeBuild = true;
    settings.child_directed = true;
    settings.dff = false;
    settings.hide_crosspromo = false;
    settings.lib_system_ui_min_api = 19;
    settings.session_data_file = "session.dat";
    settings.singular_enabled = false;
    settings.show_cmp = false;

    settings.rateDialog = false;
    settings.rate_after_days = 1;
    settings.rate_after_first_run = 900;
    settings.rate_dialog_title = "Rate Fornelo";
    settings.rate_dialog_message =
        "If you enjoy using Fornelo, would you mind taking a moment to rate it? It wouldn't take "
        "more than a minute. Thanks for your support!";

    settings.push_notifications = true;
    // One notification for each text, in the order of the list; they differ in nothing but the
    // alert.
    for (const char* alert : reminders) {
        settings.notifications.push_back(
            {.alert = alert, .badge = 1, .custom = {{"msg", "bar"}}, .category = 1});
    }
}

void set_device_values(Settings& settings, const DeviceInfo& device, const Screen& screen) {
    constexpr int plain_http_api_level = 19;
    // Any inset at the top or bottom is enough: 47 and 34 add up to 81 and turn it on, 0 and 0
    // leave it off.
    settings.show_ad_loading_screen = screen.insets().top + screen.insets().bottom > 0;
    settings.force_simulated_ads = settings.debug && device.is_simulator();
    settings.ads_test_mode = settings.debug;
    // Exactly this API level, not those below or above it; elsewhere `network_mode` isn't touched.
    if (device.is_android() && device.api_level == plain_http_api_level) {
        settings.network_mode = "http://";
    }
}

// The cases build on one another: "itunes" passes through all three, "play" through two and
// "amazon" through the first alone. Any other target gets nothing here except the consent value at
// the end.
void set_store_values(Settings& settings) {
    const std::string& target = settings.targetPlatform;
    if (target == "play" || target == "itunes" || target == "amazon") {
        settings.showAds = true;
        settings.ads_provider_mode = "config";
        settings.banners_disabled = true;
        settings.singular_enabled = true;
        settings.google_firebase = target != "amazon";
    }
    if (target == "play" || target == "itunes") {
        settings.firebase_remote_config = true;
        settings.ironsource_mediation = true;
        settings.ironsource_impressions_log_singular = true;
        settings.ironsource_impressions_log_firebase = true;
        settings.show_cmp = true;
    }
    if (target == "itunes") {
        settings.push_notifications_delay = settings.debug ? 60 : 180;
        settings.ironsource_adquality = false;
    }
    // Stands after the cases because it copies their result: true for "play" and "itunes", false
    // for the others, whose `show_cmp` is still the base value.
    settings.lib_ads_wait_consent = settings.show_cmp;
}

// Drops the provider mode even if the configuration names one, since it runs after that has been
// laid over.
void set_ad_free_values(Settings& settings) {
    settings.ads_provider_mode.reset();
    if (settings.targetPlatform == "itunes") {
        settings.parental_gate = true;
    }
}

// Switches off ads, notifications, analytics and the links out of the game, whatever the
// configuration says. With `showAds` false, Analytics neither starts its bridge nor announces
// events.
void set_distributor_values(Settings& settings) {
    settings.premium_version = true;
    settings.nativeBuild = false;
    settings.showAds = false;
    settings.force_show_rewarded = false;
    settings.ads_provider_mode.reset();
    settings.banners_disabled = true;
    settings.push_notifications = false;
    settings.google_firebase = false;
    settings.rateDialog = false;
    settings.hide_crosspromo = true;
    settings.hide_gdpr_notice = true;
    settings.hide_privacy_button = true;
    settings.ReviewURL.clear();
    settings.disable_remote_config = true;
}

}  // namespace

Settings make_settings(const Build& build, const DeviceInfo& device, const Screen& screen,
                       const Json& configuration) {
    // Target and debug are set at once because the device and store steps read them.
    Settings settings{.targetPlatform = build.target, .debug = build.debug};
    set_base_values(settings);
    set_device_values(settings, device, screen);
    set_store_values(settings);
    lay_over(settings, configuration);
    lay_over(settings,
             json::member(json::member(configuration, "settings_by_target"), build.target));
    // Tested after the configuration, which may have changed `showAds` from what the store step
    // chose.
    if (!settings.showAds) {
        set_ad_free_values(settings);
    }
    if (build.target == "vortalen") {
        set_distributor_values(settings);
    }
    lay_over(settings, build.overlay);
    return settings;
}

}  // namespace fornelo
