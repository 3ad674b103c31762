/*
 * Runs ironSource through the shared call table and adds its start-up options, impression logging
 * and test tools. can_start() requires a pid and a plugin; start() then sends the options,
 * prepares the test suite and listens for the init event before it calls init. Impression events
 * go to Singular, to Firebase analytics or to both, as the settings say. AdMob test mode waits
 * until the plugin reports that it is initialised.
 */
#include "lib_ads/adapters/lib_ads_ironsource.h"

#include "lib_ads/adapters/networks.h"
#include "services/lib_singular.h"

namespace fornelo {
namespace {

// With sid among the optional ids, a hook without a unit can still be served. The banner load in
// the table is written out by hand because it leaves sid required.
PluginCall for_unit(std::string operation, std::string only_if = {}) {
    return {.operation = std::move(operation),
            .ids = {sid},
            .only_if = std::move(only_if),
            .optional_ids = {sid}};
}

AdNetwork ironsource_network() {
    using enum NetworkAdapter::Operation;
    // Rewarded videos count as displayed on "opened", which is why "show_video_started" is taken
    // out of the usual words.
    return {
        .provider = "ironsource",
        .event = "IronsourceEvent",
        .debug_call = "",
        .calls =
            {
                {load_interstitial, for_unit("load_interstitial")},
                {show_interstitial, for_unit("show_interstitial", "is_interstitial_loaded")},
                {is_interstitial_ready, for_unit("is_interstitial_loaded")},
                {load_rewarded_video, for_unit("load_video")},
                {show_rewarded_video, for_unit("show_video")},
                {is_rewarded_video_ready, for_unit("is_video_loaded")},
                {load_banner, {"load_banner", {sid}}},
                {hide_banner, for_unit("hide_banner")},
                {destroy_banner, for_unit("destroy_banner")},
            },
        .statuses =
            {
                interstitial_words("opened"),
                rewarded_words({.with = {{"opened", Status::displayed}, {"closed", Status::closed}},
                                .without = {"show_video_started"}}),
                banner_words(),
            },
    };
}

}  // namespace

LibAdsIronsource::LibAdsIronsource(const AdapterContext& context)
    : PluginAdapter(context, ironsource_network()), stage_(context.stage) {
    // Sent on construction, and so ahead of the options and init that start() sends.
    plugin().call("SetDebugMode", {settings.debug, false});
    // Singular is fetched only if both settings are on. The pointer then doubles as the switch
    // that on_impression() tests.
    if (settings.ironsource_impressions_log_singular && settings.singular_enabled) {
        lib_singular_ = &context.lib_singular();
    }
}

bool LibAdsIronsource::can_start(const InitParams& params) {
    log()("mediation: {}, demand only: {}", mediation_, demand_only_);
    // Recorded before the outcome is known, so an attempt that fails for lack of a pid or plugin
    // also shows up in the record.
    record("init");
    return params.pid && plugin();
}

void LibAdsIronsource::start(const InitParams& params) {
    // Options precede init, so the plugin has them by the time it starts.
    send_options();
    load_test_suite();
    // Subscribed before init is called, or a quick reply could be missed. The listener cancels
    // itself on the first event, so test mode is switched on at most once per start.
    init_listener_ = listen("IronsourceInit", [this](const PluginEvent&) {
        init_listener_.cancel();
        if (settings.debug && !settings.ironsource_admob_test_mode_disabled) {
            enable_admob_test_mode(true);
        }
    });
    // Arguments go by position, so a new one must match the order the plugin expects. Consent and
    // the mediation choice travel in this same call.
    plugin().call("init", {params.pid, utils.gdpr_consent, utils.gdpr_request, mediation_, true,
                           demand_only_, settings.ironsource_disable_dff.is_true(),
                           settings.ironsource_disable_certified_sdks.is_true()});
    send_banner_sticker();
    // The integration check needs both a debug build and mediation.
    if (settings.debug && mediation_) {
        plugin().call("check_integration");
    }
}

void LibAdsIronsource::send_options() {
    // Absent differs from false: an option that was set to false is still sent, while an absent
    // one leaves the plugin with its own default. The same holds for the next option.
    if (!settings.ironsource_rv_manual_mode.is_absent()) {
        plugin().call("set_rv_manual_mode", {settings.ironsource_rv_manual_mode});
    }
    if (!settings.ironsource_level_play_listeners.is_absent()) {
        plugin().call("set_level_play_listeners", {settings.ironsource_level_play_listeners});
    }
    plugin().call("set_banners_enabled", {banners_enabled_});
    // Zero or less means no limit was given, and nothing is sent.
    if (max_banner_width > 0) {
        plugin().call("set_max_banner_width", {max_banner_width});
    }
    const bool logs_impressions = settings.ironsource_impressions_log_singular ||
                                  settings.ironsource_impressions_log_firebase;
    // Either log setting is enough to ask for impressions, but a plugin without this operation
    // gets neither the call nor the listener.
    if (logs_impressions && plugin().has("enable_impression_listener")) {
        plugin().call("enable_impression_listener", {true});
        listen("IronsourceImpressionEvent",
               [this](const PluginEvent& event) { on_impression(event); });
    }
}

PluginArguments LibAdsIronsource::banner_arguments(const Hook& hook) const {
    // Width and height fall back to the settings one by one: a hook with width 320 and no height
    // gives 320 and settings.banner_height.
    return {yAlign(hook), banner_size(hook), hook.banner_width.value_or(settings.banner_width),
            hook.banner_height.value_or(settings.banner_height), hook.margin};
}

void LibAdsIronsource::on_impression(const PluginEvent& event) {
    // Missing data becomes an empty text, which does not parse to an object, so such an event ends
    // here without being logged.
    const auto impression = json::parse(event.impressionData.value_or(""));
    if (!impression || !impression->is_object()) {
        return;
    }
    if (lib_singular_) {
        lib_singular_->log_impression(provider(), *impression);
    }
    if (settings.ironsource_impressions_log_firebase) {
        // Wraps one field of the impression as a typed string for the analytics event.
        const auto text = [&](std::string_view key) {
            return typed_value(json::member(*impression, key), "string");
        };
        // The field names are translated on the way, adNetwork becoming ad_source for example.
        // Platform and currency are fixed texts, and revenue is the one value sent as a double.
        frame.utils.analytics.logEvent(
            "ad_impression",
            {{"ad_platform", typed_value("ironSource", "string")},
             {"ad_source", text("adNetwork")},
             {"ad_format", text("adUnit")},
             {"ad_unit_name", text("instanceName")},
             {"currency", typed_value("USD", "string")},
             {"value", typed_value(json::member(*impression, "revenue"), "double")}});
    }
}

void LibAdsIronsource::enable_admob_test_mode(bool on) {
    const DeviceInfo& device = frame.device();
    // Only Android and iOS get past this check; other platforms log their name and stop.
    if (!device.is_android() && device.platform != Platform::ios) {
        log()("enable_admob_test_mode() is not available for current platform: {}",
              device.platform_name);
        return;
    }
    if (!plugin().has("enable_admob_test_mode")) {
        log()("enable_admob_test_mode not available");
        return;
    }
    // This warns but does not stop: a direct call outside a debug build still goes through.
    if (!settings.debug) {
        frame.runtime.device.print("WARNING: SETTING ADMOB TEST MODE IN PRODUCTION BUILD !!!");
    }
    // If no test device id is found when switching on, the plugin is not called.
    if (const auto id = on ? utils.get_admob_test_device_id() : "") {
        plugin().call("enable_admob_test_mode", {id});
    }
}

PushButton* LibAdsIronsource::load_test_suite(bool force) {
    // force replaces the debug build but not the setting: force with ironsource_test_suite off
    // still returns null.
    if (!(settings.debug || force) || !settings.ironsource_test_suite) {
        return nullptr;
    }
    call_test_suite("enable_test_suite", {true});
    // The button is made once and returned again by later calls, although the enabling call above
    // is repeated each time.
    if (!test_suite_button) {
        constexpr Size size{150, 30};
        // Half the height is taken off so that the button rests on the visible bottom edge: with a
        // bottom of 768, y is 768 - 15 = 753.
        test_suite_button = stage_.add<PushButton>(
            {.size = size,
             .position = {Screen::centre.x, frame.layout.visible.bottom - size.height / 2},
             .label = "IS Test Suite",
             .onRelease = [this] { call_test_suite("launch_test_suite"); }});
    }
    return test_suite_button.get();
}

void LibAdsIronsource::call_test_suite(std::string_view operation,
                                       const PluginArguments& arguments) {
    if (!plugin().has(operation)) {
        log()("test suite not available");
    }
    plugin().call(operation, arguments);
}

std::unique_ptr<PluginAdapter> new_lib_ads_ironsource(const AdapterContext& context) {
    return std::make_unique<LibAdsIronsource>(context);
}

}  // namespace fornelo
