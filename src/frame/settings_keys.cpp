/*
 * Lays the members of a JSON object over the fields of `Settings`, through a constant table that
 * pairs each key with a function made for its field. `lay_over` finds a member's name in the
 * table, and the function found resets the field and then calls the `read` overload for the
 * field's type. Lists, maps and records call `read` again for their parts. A false result passes
 * up through these calls until `lay_over` turns it into a ConfigError. Nothing is rolled back
 * then, so the members laid over before the bad one stay replaced.
 */
#include "frame/settings_keys.h"

#include <fmt/format.h>

#include "engine/io/json.h"
#include "frame/configuration.h"

namespace fornelo {
namespace {

// Each `read` takes a value into a field, or gives false when the value has another type.

template <class Field, class Value>
bool take(const std::optional<Value>& value, Field& field) {
    // An empty optional means the value has another type; the field then keeps what it had.
    if (value) {
        field = *value;
    }
    return value.has_value();
}

// The type of the field picks the overload, so changing a member's type in `Settings` also changes
// which JSON values its key accepts.
bool read(const Json& value, bool& field) {
    return take(json::as_bool(value), field);
}

bool read(const Json& value, Flag& field) {
    return take(json::as_bool(value), field);
}

bool read(const Json& value, double& field) {
    return take(json::to_number(value), field);
}

bool read(const Json& value, int& field) {
    return take(json::to_whole(value), field);
}

bool read(const Json& value, std::string& field) {
    return take(json::as_string(value), field);
}

// Declared ahead because the templates below find only the overloads of this unnamed namespace
// that stand above them. Without these lines, an optional, a list or a map of either record would
// not compile.
bool read(const Json& value, NotificationText& field);
bool read(const Json& value, InterstitialParams::AdUnit& field);

// The optional is given a fresh value before the read, so after a mismatch it is still engaged.
// Null gets no special treatment here: `replace` and `read_member` deal with it before they call
// this.
template <class T>
bool read(const Json& value, std::optional<T>& field) {
    return read(value, field.emplace());
}

// Elements are appended and nothing is cleared first, so the caller decides what the list starts
// from. Reading stops at the first mismatch: if the second of three elements fails, the list has
// still grown by two.
template <class T>
bool read(const Json& value, std::vector<T>& field) {
    return value.is_array() && std::ranges::all_of(json::elements(value), [&](const Json& element) {
               return read(element, field.emplace_back());
           });
}

// An empty object gives true and adds nothing. A key that the map already has is read over in
// place. A map may hold lists, because their template stands above; a list of maps would need this
// one declared earlier.
template <class T>
bool read(const Json& value, std::map<std::string, T>& field) {
    return value.is_object() && std::ranges::all_of(json::members(value), [&](const auto& entry) {
               return read(entry.second, field[entry.first]);
           });
}

// A null member is accepted and leaves the field as it is. A record that is no object fails here
// whatever the key, but only after the look-up, so `json::member` has to cope with such a record.
template <class T>
bool read_member(const Json& record, std::string_view key, T& field) {
    const Json& value = json::member(record, key);
    return record.is_object() && (value.is_null() || read(value, field));
}

// The chain stops at the first mismatch, with the fields before it already filled. Members with
// other names are ignored, since nothing asks for them.
bool read(const Json& value, NotificationText& field) {
    return read_member(value, "alert", field.alert) && read_member(value, "badge", field.badge) &&
           read_member(value, "custom", field.custom) &&
           read_member(value, "category", field.category) &&
           read_member(value, "disabled", field.disabled) &&
           read_member(value, "title", field.title) && read_member(value, "image", field.image) &&
           read_member(value, "url_params", field.url_params) &&
           read_member(value, "payload", field.payload) &&
           read_member(value, "unique_id", field.unique_id) &&
           read_member(value, "notification_id", field.notification_id);
}

bool read(const Json& value, InterstitialParams::AdUnit& field) {
    // The result is stored without a check, so `sid` cannot make the read fail. A value that is no
    // object is still refused, by `read_member` on the next line.
    field.sid = json::to_optional_text(json::member(value, "sid"));
    return read_member(value, "p", field.p);
}

bool read(const Json& value, InterstitialParams& field) {
    // An empty result from `to_whole` is stored as it is, so unlike the members below, this one
    // never counts as having the wrong type.
    field.change_scene_max_counter =
        json::to_whole(json::member(value, "change_scene_max_counter"));
    return read_member(value, "change_scene_enabled", field.change_scene_enabled) &&
           read_member(value, "ad_unit_ids", field.ad_unit_ids);
}

// `name` views the literal that KEY makes from the member's name, and `replace` is a plain
// function pointer, which lets the table be constexpr.
struct Key {
    std::string_view name;
    bool (*replace)(Settings& settings, const Json& value);
};

// The member pointer is a template argument, so each setting gets a function of its own that needs
// no further data to know its field.
template <auto field>
bool replace(Settings& settings, const Json& value) {
    static const Settings absent;
    // The reset must come before the read, because lists and maps add to what is there and records
    // skip their null members. If the default list is empty, laying ["a", "b"] and then ["c"]
    // gives ["c"]; without the reset it would give all three. For null the reset is the whole job.
    settings.*field = absent.*field;
    return value.is_null() || read(value, settings.*field);
}

// clang-format off
#define KEY(name) Key{#name, replace<&Settings::name>}
// clang-format on

constexpr Key keys[] = {
    KEY(targetPlatform),
    KEY(debug),
    KEY(nativeBuild),
    KEY(app_version),
    KEY(design_game_width),
    KEY(design_game_height),
    KEY(orientation),
    KEY(network_mode),
    KEY(lib_system_ui_min_api),
    KEY(session_data_file),
    KEY(disable_remote_config),
    KEY(firebase_remote_config),
    KEY(google_firebase),
    KEY(more_games_app_id),
    KEY(sku),
    KEY(ReviewURL),
    KEY(server_host),
    KEY(house_ad_host),
    KEY(gdpr_host),
    KEY(web_site_host),
    KEY(local_server_host),
    KEY(ca_file),
    KEY(rateDialog),
    KEY(rate_after_days),
    KEY(rate_after_first_run),
    KEY(rate_dialog_title),
    KEY(rate_dialog_message),
    KEY(rate_dialog_graphic_mode),
    KEY(hide_texts),
    KEY(hide_minigame_popups),
    KEY(parental_gate),
    KEY(parental_gate_mode),
    KEY(hide_crosspromo),
    KEY(hide_gdpr_notice),
    KEY(hide_privacy_button),
    KEY(banners_disabled),
    KEY(showAds),
    KEY(show_crosspromo_icon),
    KEY(more_mivora_games),
    KEY(force_show_crosspromo_icon),
    KEY(show_cmp),
    KEY(cmp_provider),
    KEY(cmp_sfbx_appkey),
    KEY(lib_ads_wait_consent),
    KEY(force_show_rewarded),
    KEY(singular_enabled),
    KEY(singular_api_key),
    KEY(singular_secret),
    KEY(singular_forwarded_events),
    KEY(singular_odm_enabled),
    KEY(push_notifications),
    KEY(notifications),
    KEY(push_notifications_delay),
    KEY(push_notifications_duplicates),
    KEY(notifications_request_min_seconds_running),
    KEY(notifications_request_allow_while_init_blocked),
    KEY(premium_version),
    KEY(coppa),
    KEY(fo_delay_notification),
    KEY(fo_delay_banner),
    KEY(fo_delay_interstitial),
    KEY(fo_delay_notification_default_value),
    KEY(fo_delay_banner_default_value),
    KEY(fo_delay_interstitial_default_value),
    KEY(ads_provider_mode),
    KEY(ads_test_mode),
    KEY(force_simulated_ads),
    KEY(show_ad_loading_screen),
    KEY(rewarded_videos_disabled),
    KEY(banner_border),
    KEY(change_scene_max_counter),
    KEY(interstitial_params),
    KEY(preload_time_banner),
    KEY(preload_time_interstitial),
    KEY(preload_time_video),
    KEY(preload_time_panel),
    KEY(time_between_ads),
    KEY(admob_mediation),
    KEY(ironsource_mediation),
    KEY(ironsource_adquality),
    KEY(ironsource_adquality_app_key),
    KEY(lib_ads_apply_audio_fix),
    KEY(lib_ads_logging_disabled),
    KEY(gdpr_request),
    KEY(gdpr_consent),
    KEY(nativeutils_disabled),
    KEY(child_directed),
    KEY(dff),
    KEY(banner_size),
    KEY(banner_sticker),
    KEY(banner_width),
    KEY(banner_height),
    KEY(max_banner_width),
    KEY(huawei_ads_test_ids),
    KEY(applovin_max),
    KEY(ironsource_impressions_log_singular),
    KEY(ironsource_impressions_log_firebase),
    KEY(ironsource_demandOnly),
    KEY(ironsource_disable_certified_sdks),
    KEY(ironsource_disable_dff),
    KEY(ironsource_level_play_listeners),
    KEY(ironsource_rv_manual_mode),
    KEY(ironsource_test_suite),
    KEY(ironsource_admob_test_mode_disabled),
    KEY(play_store_host),
    KEY(installed_apps_disabled),
    KEY(lib_ads_mivora_installed_apps_no_encode),
    KEY(is_development_machine),
    KEY(is_gpgs_platform),
    KEY(debug_email_recipient),
};

#undef KEY

}  // namespace

void lay_over(Settings& settings, const Json& values) {
    for (const auto& [name, value] : json::members(values)) {
        const Key* key = std::ranges::find(keys, name, &Key::name);
        // A name without a key gives the end of the table, which must not be dereferenced, so that
        // test stands first. Such a member is passed over silently.
        if (key != std::end(keys) && !key->replace(settings, value)) {
            // The value stays out of the message: it may be a secret.
            throw ConfigError(
                fmt::format("the setting \"{}\" has a value of the wrong type", name));
        }
    }
}

// Searches the table that `lay_over` uses, so the two agree on what a setting is. The match is
// exact, including case.
bool is_setting(std::string_view name) {
    return std::ranges::find(keys, name, &Key::name) != std::end(keys);
}

}  // namespace fornelo
