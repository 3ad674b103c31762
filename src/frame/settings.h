#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/flag.h"

namespace fornelo {

/// One reminder of the setting `notifications`.
struct NotificationText {
    std::string alert;
    std::optional<int> badge;
    std::map<std::string, std::string> custom;
    std::optional<int> category;
    Flag disabled;

    // Android only
    std::optional<std::string> title;
    std::optional<std::string> image;
    std::optional<std::string> url_params;
    std::optional<std::string> payload;
    Flag unique_id;
    std::optional<int> notification_id;
};

struct InterstitialParams {
    /// The ad unit that replaces a provider's own at one hook name.
    struct AdUnit {
        std::string p;  ///< The provider key.
        std::optional<std::string> sid;
    };

    Flag change_scene_enabled;
    std::optional<int> change_scene_max_counter;
    std::map<std::string, AdUnit> ad_unit_ids;  ///< By hook name.
};

/// The record `mivora_settings`. The initial values here are what an absent key counts as; a
/// build's values come from `make_settings`. Times are seconds. A few keys change while the app
/// runs, so read them when they are used. A new key also needs a line in settings_keys.cpp.
struct Settings {
    // The build, start-up and the screen
    std::string targetPlatform;  ///< "play", "itunes", "amazon", "windows", "vortalen", ...
    bool debug = false;
    Flag nativeBuild;
    std::string app_version;
    double design_game_width = 360;
    double design_game_height = 570;
    std::string orientation = "portrait";
    std::string network_mode = "https://";
    int lib_system_ui_min_api = 29;
    std::string session_data_file;
    Flag disable_remote_config;
    Flag firebase_remote_config;
    Flag google_firebase;
    std::string more_games_app_id;
    std::string sku;
    std::string ReviewURL;

    // The maker's servers, each as "host" or "host:port"
    std::string server_host;  ///< Remote configuration, ad settings and the games list.
    std::string house_ad_host;
    std::string gdpr_host;
    std::string web_site_host;
    std::string local_server_host;       ///< A developer's machine, for debug builds.
    std::optional<std::string> ca_file;  ///< A further certificate authority to trust.

    // The rate prompt, the popups, the gate, the menu and the game
    Flag rateDialog;
    double rate_after_days = 0;
    std::optional<double> rate_after_first_run;
    std::string rate_dialog_title;
    std::string rate_dialog_message;
    Flag rate_dialog_graphic_mode;
    Flag hide_texts;
    Flag hide_minigame_popups;
    Flag parental_gate;
    std::string parental_gate_mode = "hard";
    Flag hide_crosspromo;
    Flag hide_gdpr_notice;
    Flag hide_privacy_button;
    Flag banners_disabled;
    Flag showAds;
    Flag show_crosspromo_icon;
    Flag more_mivora_games;
    Flag force_show_crosspromo_icon;

    // Consent, attribution and reminders
    Flag show_cmp;
    std::string cmp_provider = "google_ump";
    std::optional<std::string> cmp_sfbx_appkey;
    Flag lib_ads_wait_consent;
    Flag force_show_rewarded;
    Flag singular_enabled;
    std::optional<std::string> singular_api_key;
    std::optional<std::string> singular_secret;  ///< Never to be printed.
    std::vector<std::string> singular_forwarded_events;
    Flag singular_odm_enabled;
    Flag push_notifications;
    std::vector<NotificationText> notifications;
    double push_notifications_delay = 0;
    Flag push_notifications_duplicates;
    double notifications_request_min_seconds_running = 60;
    Flag notifications_request_allow_while_init_blocked;
    Flag premium_version;
    Flag coppa;

    // Delays after the first start, and what stands in when the server sends no number
    std::optional<double> fo_delay_notification;
    std::optional<double> fo_delay_banner;
    std::optional<double> fo_delay_interstitial;
    std::optional<double> fo_delay_notification_default_value;
    std::optional<double> fo_delay_banner_default_value;
    std::optional<double> fo_delay_interstitial_default_value;

    // The ad library
    std::optional<std::string> ads_provider_mode;
    Flag ads_test_mode;
    Flag force_simulated_ads;
    Flag show_ad_loading_screen;
    Flag rewarded_videos_disabled;
    Flag banner_border;
    int change_scene_max_counter = 7;
    InterstitialParams interstitial_params;
    double preload_time_banner = 1;
    double preload_time_interstitial = 7;
    double preload_time_video = 5;
    double preload_time_panel = 5;
    std::optional<double> time_between_ads;
    Flag admob_mediation;
    Flag ironsource_mediation;
    Flag ironsource_adquality;
    std::optional<std::string> ironsource_adquality_app_key;
    Flag lib_ads_apply_audio_fix;
    Flag lib_ads_logging_disabled;
    Flag gdpr_request;
    Flag gdpr_consent;
    Flag nativeutils_disabled;

    // The network adapters
    Flag child_directed;
    Flag dff;
    std::string banner_size = "BANNER";
    int banner_sticker = 2;  ///< 0 for none.
    int banner_width = 320;
    int banner_height = 50;
    int max_banner_width = 0;
    Flag huawei_ads_test_ids;
    Flag applovin_max;
    Flag ironsource_impressions_log_singular;
    Flag ironsource_impressions_log_firebase;
    Flag ironsource_demandOnly;
    Flag ironsource_disable_certified_sdks;
    Flag ironsource_disable_dff;
    Flag ironsource_level_play_listeners;
    Flag ironsource_rv_manual_mode;
    Flag ironsource_test_suite;
    Flag ironsource_admob_test_mode_disabled;

    // House ads and the developer tools
    std::string play_store_host;
    Flag installed_apps_disabled;
    Flag lib_ads_mivora_installed_apps_no_encode;
    Flag is_development_machine;
    Flag is_gpgs_platform;
    std::optional<std::string> debug_email_recipient;
};

}  // namespace fornelo
