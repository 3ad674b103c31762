/*
 * Surrounds one network's adapter with real engine modules and plays both the plugin loader and
 * the plugin itself. Adapter calls arrive in call and library events in the listeners of watch;
 * both append to the same trace, so take shows them in the order in which they happened. Logged
 * actions go through the journal instead and come out of take_actions. Reading empties either
 * record, so a test that wants the effect of one step must first drain what came before.
 */
#include "adapter_bench.h"

#include <gtest/gtest.h>

#include "lib_ads/adapters/lib_ads_admob.h"

namespace fornelo {
namespace {

// The given config is merged last and wins: {"nativeBuild": false} changes that key and keeps the
// other defaults.
Json with_defaults(const Json& config) {
    Json all = {{"nativeBuild", true},
                {"banners_disabled", false},
                {"ads_test_mode", true},
                {"child_directed", false},
                {"dff", true},
                {"parental_gate", true},
                {"cmp_provider", "google_ump"},
                {"ironsource_disable_dff", true},
                {"ironsource_disable_certified_sdks", false},
                {"inmobi_account_id", "ACCOUNT"},
                {"mintegral_sdk_key", "KEY"},
                {"TEST_DEVICES", {{"play", Json::array({"DEVICE"})}}}};
    all.update(config);
    return all;
}

// An explicit device beats the target. Targets other than "itunes" get the Android device,
// "windows" included.
DeviceInfo device_of(const BenchOptions& options) {
    return options.device.value_or(options.target == "itunes" ? ios_device() : android_device());
}

}  // namespace

// The modules are built before provider_ is set, as the header declares them in that order.
// Neither extensions, which runs here, nor a plugin load during this step may rely on provider_.
AdapterBench::AdapterBench(const std::string& provider, const BenchOptions& options)
    : TestEngine(
          {.device = device_of(options), .screen = options.screen, .insets = options.insets}),
      modules(engine, extensions(options),
              {.target = options.target,
               .debug = options.debug,
               .overlay = with_defaults(options.config)}),
      provider_(provider) {
    frame.session.load();
    frame.utils.analytics.init_firebase_analytics();
    utils.gdpr_consent = true;
    utils.gdpr_request = false;
    stand_ins.google_ump.consent_status = "REQUIRED";

    const auto lib_singular = [this]() -> LibSingular& { return lib_singular_; };
    // The cast gives both branches a common type. It compiles here because the private base is
    // accessible inside the class.
    AdPlugin& host = options.as_windows_host ? static_cast<AdPlugin&>(*this) : lib_mivora_win_;
    supply_networks(adapters_, {frame, utils, lib_cmp_, lib_singular, engine.stage, host});
    watch<InterstitialEvent>();
    watch<VideoEvent>();
    watch<BannerEvent>();
    watch<PanelEvent>();
    watch<NativeAdEvent>();
}

InitParams AdapterBench::ids() {
    return {.pid = "P",
            .sid = "S",
            .tid = "T",
            .sids = {"S", "S2"},
            .types = {"rewarded_video", "panel", "interstitial", "banner"}};
}

PluginAdapter& AdapterBench::adapter() {
    return *adapters_.get_as<PluginAdapter>(provider_);
}

PluginAdapter& AdapterBench::start() {
    adapter().init(ids());
    take();
    take_actions();
    return adapter();
}

// A listener set on the bench gets the event alone; without one it travels over the engine's event
// bus.
void AdapterBench::post(const PluginEvent& event) {
    if (listener) {
        listener(event);
    } else {
        engine.events.dispatch(event);
    }
}

std::string AdapterBench::take() {
    std::string text = fmt::format("{}", fmt::join(std::exchange(trace_, {}), " "));
    std::erase(text, '"');
    return text;
}

std::string AdapterBench::take_actions() {
    constexpr std::string_view category = "[category] => ";
    constexpr std::string_view action = "[action] => ";
    std::vector<std::string> actions;
    for (const std::string& line : journal.values("log", "text")) {
        if (line.starts_with(action)) {
            actions.push_back(line.substr(action.size()));
        } else if (line.starts_with(category)) {
            EXPECT_EQ(line.substr(category.size()), "ads_" + provider_);
        }
    }
    // Clears the whole journal and not just its log lines, so read other entries before calling
    // this.
    journal.entries.clear();
    return fmt::format("{}", fmt::join(actions, " "));
}

Extensions AdapterBench::extensions(const BenchOptions& options) {
    Extensions present = stand_ins.extensions();
    if (!options.on_stand_ins) {
        present.ad_plugins = this;
    }
    return present;
}

template <class Event>
void AdapterBench::watch() {
    engine.events.listen<Event>(*this, [this](const Event& event) {
        EXPECT_EQ(event.provider, provider_);
        // Success says nothing about an ad that was displayed or closed, so it is left out:
        // "<video_event closed>", but "<video_event preload true>".
        const bool has_result =
            event.action != AdAction::displayed && event.action != AdAction::closed;
        trace_.push_back(fmt::format("<{} {}{}{}>", Event::name, to_string(event.action),
                                     has_result ? fmt::format(" {}", event.success) : "",
                                     event.info ? " " + *event.info : ""));
    });
}

AdPlugin* AdapterBench::load(const std::string& provider, bool mediation) {
    EXPECT_EQ(provider, provider_);
    // Noted before linked is looked at, so loaded tells what was asked for even when no plugin is
    // handed out.
    loaded = mediation ? "mediation plugin" : "plugin";
    return linked ? this : nullptr;
}

AdPlugin* AdapterBench::ios_module() {
    loaded = "ios module";
    return this;
}

Json AdapterBench::call(std::string_view operation, const Json& args) {
    // Getters are answered but not traced. Other calls lose the brackets of their argument list
    // here and their quotation marks in take: ["S","T"] becomes load_video(S,T).
    if (!operation.starts_with("get_")) {
        const std::string list = json::dump(args);
        trace_.push_back(fmt::format("{}({})", operation, list.substr(1, list.size() - 2)));
    }
    return ready;
}

}  // namespace fornelo
