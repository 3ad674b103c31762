/*
 * Carries out what the networks' adapters have in common. The constructor loads the plugin and
 * sends the debug switch; `init` then starts to listen and calls the adapter's `start`, once.
 * Incoming plugin events are filtered by name and provider, looked up in the network's table,
 * recorded and sent on to the app's event bus. Outgoing calls go to the plugin, or on Windows to
 * the host's command function where the network has a command.
 */
#include "lib_ads/adapters/plugin_adapter.h"

#include "engine/core/text.h"

namespace fornelo {
namespace {

// `init` is always included, and an entry counts even when its call is empty.
NetworkAdapter::Operations operations_of(const AdNetwork& network) {
    NetworkAdapter::Operations operations{NetworkAdapter::Operation::init};
    for (const auto& [operation, call] : network.calls) {
        operations.insert(operation);
    }
    return operations;
}

// Returns null when the app has no plugins or the build does not want this one. An `android_only`
// network on "itunes", for example, has `on_ios` false and is loaded only in a native build with
// `use_android_plugins` on.
AdPlugin* load_plugin(const AdapterContext& context, const AdNetwork& network, bool mediation) {
    const Settings& settings = context.frame.mivora_settings;
    AdPlugins* plugins = context.frame.extensions.ad_plugins;
    const bool on_ios = settings.targetPlatform == "itunes" && !network.android_only;
    const bool wanted = network.in_every_build ||
                        (settings.nativeBuild && (on_ios || context.utils.use_android_plugins));
    return plugins && wanted ? plugins->load(network.provider, mediation) : nullptr;
}

}  // namespace

// The base is built first, so `operations_of` reads the table before it is moved into `network_`.
// The logger and the plugin then use the member, since the parameter has been emptied.
PluginAdapter::PluginAdapter(const AdapterContext& context, AdNetwork network, bool mediation)
    : NetworkAdapter(operations_of(network)),
      banner_sticker_image(context.frame.mivora_settings.banner_sticker),
      frame(context.frame),
      utils(context.utils),
      network_(std::move(network)),
      log_(frame.logger("LIB_ADS_" + text::upper(network_.provider))),
      plugin_(load_plugin(context, network_, mediation)) {
    // A network without a command leaves `mivoraLib` unset, and `send` then uses the plugin.
    if (settings.targetPlatform == "windows" && !network_.command.empty()) {
        mivoraLib = PluginHandle(&context.lib_mivora_win);
    }
    if (!network_.debug_call.empty()) {
        plugin_.call(network_.debug_call, {settings.debug});
    }
}

void PluginAdapter::init(const InitParams& params) {
    if (initialized_ || !can_start(params)) {
        return;
    }
    // Set before `start`, so a start that returns early for want of an id still counts, and later
    // calls of `init` do nothing.
    initialized_ = true;
    // Listening begins before `start`, so that events sent while the plugin starts are not lost.
    listen(network_.event, [this](const PluginEvent& event) {
        log_.print_r({{"name", event.name},
                      {"provider", event.provider},
                      {"type", event.type},
                      {"status", event.status},
                      {"info", event.info.value_or("")}});
        if (event.provider == provider() || !network_.checks_provider) {
            on_adsRequest(event);
        }
    });
    start(params);
}

void PluginAdapter::on_adsRequest(const PluginEvent& event) {
    const auto words = network_.statuses.find(event.type);
    // A type or status that the table does not list is dropped here, before anything is recorded.
    if (words == network_.statuses.end() || !words->second.contains(event.status)) {
        return;
    }
    const Status status = words->second.at(event.status);
    // Other statuses, such as closed, leave the flag as the last load set it.
    if (event.type == "rewardedVideo" && (status == Status::loaded || status == Status::noads)) {
        rewarded_video_preloaded = status == Status::loaded;
    }
    record(log_action_of(event.type, status));
    // Some statuses may have no report; they are still recorded above.
    if (auto report = report_of(event.type, status)) {
        report->ad_unit_id = event.ad_unit_id;
        // The plugin's text goes along only with a failed interstitial.
        if (event.type == "interstitial" && status == Status::noads && network_.passes_info) {
            report->info = event.info;
        }
        dispatch(event.type, *report);
    }
}

void PluginAdapter::onSystemEvent(const SystemEvent& event) {
    log_("onSystemEvent: {}", to_string(event.type));
}

void PluginAdapter::send_banner_sticker() const {
    plugin_.call("set_auto_banner_sticker", {auto_banner_sticker, banner_sticker_image});
    // Reading the value back serves the log alone, so the plugin is not asked when logging is off.
    if (log_.enabled() && plugin_.has("get_auto_banner_sticker")) {
        log_("get_auto_banner_sticker: {}", plugin_.ask("get_auto_banner_sticker"));
    }
}

Json PluginAdapter::send(const std::string& operation, PluginArguments arguments) {
    if (!mivoraLib) {
        if (plugin_ && !plugin_.has(operation)) {
            // This is only a note; the call below is made all the same.
            log_("{} not implemented", operation);
        }
        return plugin_.call(operation, arguments);
    }
    // The host has one function a network, so the operation becomes the first argument: with the
    // command "Admob", "load_banner" and a unit are sent as "Admob" with ["load_banner", unit].
    arguments.insert(arguments.begin(), operation);
    return mivoraLib.call(network_.command, arguments);
}

void PluginAdapter::forward_to_host(const SystemEvent& event, const std::string& exit_command) {
    using enum SystemEvent::Type;
    if (event.type == applicationExit) {
        // The exit command is left to the adapter, as its name may differ between networks.
        mivoraLib.call(network_.command, {exit_command});
    } else if (event.type != applicationStart) {
        mivoraLib.call(network_.command,
                       {event.type == applicationSuspend ? "on_pause" : "on_resume"});
    }
}

void PluginAdapter::record(const std::string& action) const {
    // For kidoz the name is "ads_kidoz".
    utils.log("ads_" + provider(), action);
}

void PluginAdapter::dispatch(const std::string& type, AdReport report) const {
    EventBus& events = frame.runtime.events;
    // Filled in here, so callers can leave the provider out of their reports.
    report.provider = provider();
    if (type == "interstitial") {
        events.dispatch(InterstitialEvent{report});
    } else if (type == "rewardedVideo") {
        events.dispatch(VideoEvent{report});
    } else if (type == "banner") {
        events.dispatch(BannerEvent{report});
    } else {
        // Any other type ends up here, such as kidoz's "panelView".
        events.dispatch(PanelEvent{report});
    }
}

Task PluginAdapter::listen(const std::string& event_name,
                           std::function<void(const PluginEvent&)> listener) {
    // Every adapter hears every plugin event, and the name picks out its own. The name and the
    // listener are copied into the closure because the parameters end with this call.
    return frame.runtime.events.listen<PluginEvent>(
        *this, [event_name, listener](const PluginEvent& event) {
            if (event.name == event_name) {
                listener(event);
            }
        });
}

}  // namespace fornelo
