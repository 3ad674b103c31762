/*
 * Describes the test panels whose buttons switch something on and off. A switch's label has to
 * follow its state after the press, so label and action read the same place: a shared pointer
 * where the state belongs to the panel, or the adapter's sdk_logging flag where it belongs to the
 * adapter. This works because the button asks for its label again once the action has run.
 * Callbacks take plugin handles by copy but adapters by reference, so the adapters must outlive
 * the panel.
 */
#include "devtools/panels/network_panels.h"

namespace fornelo {
namespace {

PanelRow webview_check(const AdapterRows& rows) {
    // Rows are copied into sections and again into button callbacks. A shared pointer keeps the
    // copies on one state; a plain captured bool would be split between label and action.
    const auto on = std::make_shared<bool>(false);
    const auto flip = [on, plugin = rows.plugin()] {
        // Without the operation the press changes nothing, so the label does not claim a check
        // that was not switched. The first successful press sends true and the label becomes
        // "Disable webview chk".
        if (plugin.has("set_webview_check")) {
            *on = !*on;
            plugin.call("set_webview_check", {*on});
        }
    };
    return {[on] { return *on ? "Disable webview chk" : "Enable webview chk"; }, flip};
}

void flip_sdk_logging(PluginAdapter& adapter) {
    // The flag changes only when there is a plugin to tell, and before the call, so that the new
    // value is sent.
    if (adapter.plugin()) {
        adapter.sdk_logging = !adapter.sdk_logging;
        adapter.plugin().call("SetSDKLogging", {adapter.sdk_logging});
    }
}

PanelRow vungle_logging(PluginAdapter& adapter) {
    // The neutral text stands until the first press. After that the label names what the next
    // press will do: once the flag has become true it reads "Turn SDK logging OFF".
    const auto label = std::make_shared<std::string>("Logging toggle");
    const auto flip = [label, &adapter] {
        flip_sdk_logging(adapter);
        *label = adapter.sdk_logging ? "Turn SDK logging OFF" : "Turn SDK logging ON";
    };
    return {[label] { return *label; }, flip};
}

PanelRow vungle_gdpr_toggle(const PluginHandle& plugin) {
    constexpr int consented = 1;
    constexpr int refused = 4;
    const auto label = std::make_shared<std::string>("GDPR Status Toggle");
    const auto flip = [=] {
        // The status is read from the plugin at each press instead of being remembered, so a
        // change made elsewhere is respected. A status of 1 is replaced with 4; anything else, an
        // unset status included, is replaced with 1. The label then offers the opposite step.
        const bool had_consent = json::to_number(plugin.call("get_gdpr_status")) == consented;
        plugin.call("set_gdpr_status", {had_consent ? refused : consented});
        *label = had_consent ? "Set GDPR Consent to 1" : "Set GDPR Consent to 0";
    };
    return {[label] { return *label; }, flip};
}

}  // namespace

Column chartboost_panel(const AdapterRows& rows) {
    return {{
        {rows.init(interstitial_params)},
        rows.interstitials(nothing),
        rows.rewarded(nothing),
        {{"SDK logging", [&adapter = rows.adapter()] { flip_sdk_logging(adapter); }}},
    }};
}

Column superawesome_panel(const AdapterRows& rows) {
    const auto ready = [&](const char* label, const char* query, ParamsKey key) {
        return rows.ready(label, rows.ask(query, rows.params(key), pid), "");
    };
    // One operation gives a section of two rows: "Test mode" with set_test_mode makes "Test mode
    // on", which sends true, and "Test mode off", which sends false. The name and operation are
    // used while the column is built, so capturing by reference is enough here.
    const auto on_and_off = [&](const std::string& name, const char* operation) {
        return PanelSection{rows.plugin_call(name + " on", operation, {true}),
                            rows.plugin_call(name + " off", operation, {false})};
    };
    const auto has_rewarded = rows.ask_rewarded(rows.params(rewarded_video_params));
    return {.sections =
                {
                    {rows.init(interstitial_params)},
                    rows.interstitials(interstitial_params,
                                       {ready("Interstitial ready", "is_interstitial_loaded",
                                              interstitial_params)}),
                    rows.videos(video_params,
                                {ready("Video ready", "is_skippable_video_loaded", video_params)}),
                    rows.rewarded(rewarded_video_params,
                                  {rows.ready("Rewarded ready", has_rewarded, "")}, "rewarded"),
                    on_and_off("Parental gate", "set_parental_gate_mode"),
                    on_and_off("Test mode", "set_test_mode"),
                    {rows.plugin_call("Check webview", "check_webview"), webview_check(rows)},
                },
            .first_row = 0};
}

Column unityads_panel(const AdapterRows& rows) {
    PluginAdapter& adapter = rows.adapter();
    // The debug setting is copied when the panel is built, while the adapter's flag is read at the
    // press. Both are sent together, because the API debug depends on the global one, as the log
    // line says.
    const auto flip_api_debug = [&adapter, debug = rows.frame.mivora_settings.debug] {
        adapter.sdk_logging = !adapter.sdk_logging;
        adapter.log()("set API debug (wont work if global debug is off): {}", adapter.sdk_logging);
        adapter.plugin().call("SetDebugMode", {debug, adapter.sdk_logging});
    };
    const auto has_video = rows.ask("is_skippable_video_loaded", rows.params(video_params), sid);
    const auto has_rewarded = rows.ask_rewarded(rows.params(rewarded_video_params));
    return {{
        {rows.init(video_params)},
        rows.videos(video_params, {rows.ready("is Video Ready", has_video, "video ready: ")}),
        rows.rewarded(rewarded_video_params, {rows.ready("is Rewarded Ready", has_rewarded, {})}),
        {{[&adapter] { return adapter.sdk_logging ? "Disable API debug" : "Enable API debug"; },
          flip_api_debug}},
    }};
}

Column vungle_panel(const AdapterRows& rows) {
    const PluginHandle& plugin = rows.plugin();
    // Starts empty and gains a row for each GDPR operation the plugin has. With neither, the
    // section has no buttons and build_column leaves no gap for it.
    PanelSection gdpr{};
    if (plugin.has("get_gdpr_status")) {
        // The plugin handle and the log are copied into the callback, since it runs after this
        // function has returned.
        gdpr.rows.emplace_back("Get GDPR Status", [plugin, log = rows.log] {
            log("GDPR status: {}", json::to_text(plugin.call("get_gdpr_status")));
        });
    }
    if (plugin.has("set_gdpr_status")) {
        gdpr.rows.push_back(vungle_gdpr_toggle(plugin));
    }
    const auto has_interstitial =
        rows.ask("is_interstitial_loaded", rows.params(interstitial_params), sid);
    return {
        .sections =
            {
                {rows.init(init_params, "Init", false),
                 rows.init(init_params, "Init - restrict ID", true)},
                rows.interstitials(
                    interstitial_params,
                    {rows.ready("Interstitial ready", has_interstitial, "interstitial ready: ")}),
                rows.rewarded(),
                PanelSection{vungle_logging(rows.adapter())}.only_if(plugin.has("SetSDKLogging")),
                gdpr,
            },
        .first_row = 0};
}

}  // namespace fornelo
