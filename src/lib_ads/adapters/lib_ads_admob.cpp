/*
 * Serves AdMob ads through the platform plugin or, when mivoraLib is set, through commands to a
 * Windows host. The operations in the table reach send, which picks the route; the host route
 * renames queries and repacks load arguments. Rewarded readiness is asked of the plugin where
 * there is one, and otherwise read from a flag that a resume refreshes and a new load clears.
 * Native ads bypass the table with their own load, show and event.
 */
#include "lib_ads/adapters/lib_ads_admob.h"

#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork admob_network() {
    using enum NetworkAdapter::Operation;
    return {
        .provider = "admob",
        .event = "AdmobEvent",
        .command = "Admob",
        .calls =
            {
                {load_interstitial, {"load_interstitial", {pid}}},
                {show_interstitial, {"show_interstitial", {}, "is_interstitial_loaded"}},
                {load_rewarded_video, {"load_video", {pid}}},
                {show_rewarded_video, {"show_video"}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
                {load_banner, {"load_banner", {pid}}},
                {hide_banner, {}},
                {destroy_banner, {}},
            },
        .statuses = {interstitial_words("opened"), rewarded_words(), banner_words()},
    };
}

// Mediation counts only on the play target. The same answer goes to the base class and to the
// plugin's init, so both agree.
bool mediates(const Settings& settings) {
    return settings.targetPlatform == "play" && settings.admob_mediation;
}

}  // namespace

LibAdsAdmob::LibAdsAdmob(const AdapterContext& context)
    : PluginAdapter(context, admob_network(), mediates(context.frame.mivora_settings)),
      stage_(context.stage) {}

void LibAdsAdmob::start(const InitParams& params) {
    record("init");
    plugin().call("set_init_on_background_thread", {true});
    // Without a sid only the init call is skipped; the test devices and test mode are still sent.
    if (params.sid) {
        plugin().call("init",
                      {params.sid, utils.gdpr_consent, utils.gdpr_request, mediates(settings)});
    }
    plugin().call("set_test_devices", {utils.get_test_devices()});
    plugin().call("set_test_mode", {test_mode()});
    send_banner_sticker();
}

bool LibAdsAdmob::is_rewarded_video_ready(const Hook& hook) {
    return plugin() ? PluginAdapter::is_rewarded_video_ready(hook) : rewarded_video_preloaded;
}

void LibAdsAdmob::onSystemEvent(const SystemEvent& event) {
    PluginAdapter::onSystemEvent(event);
    forward_to_host(event, "on_destroy");
    if (event.type == SystemEvent::Type::applicationResume) {
        // The remembered flag may be out of date after a suspension, so it is asked for again.
        is_rewarded_video_ready_check_async();
    }
}

void LibAdsAdmob::is_rewarded_video_ready_check_async() {
    // Despite the method's name the answer is taken from the call's return value. Going through
    // send lets the query reach either route.
    rewarded_video_preloaded = json::is_true(send("is_video_loaded", {}));
}

PluginArguments LibAdsAdmob::placement(const Hook& hook) const {
    return {settings.ads_test_mode, settings.child_directed, settings.dff, yAlign(hook),
            settings.orientation};
}

PluginArguments LibAdsAdmob::banner_arguments(const Hook& hook) const {
    // send_command takes the last argument of a banner load as its alignment, so on this route
    // nothing may follow it.
    if (mivoraLib) {
        return {yAlign(hook)};
    }
    const Screen& screen = frame.runtime.screen;
    // The inset is scaled and later rounded up: 24.2 at a scale of 2 gives 48.4 and is sent as 49.
    // On itunes it is 0.
    const double top_inset =
        settings.targetPlatform == "itunes" ? 0 : screen.insets().top * screen.scale();
    PluginArguments arguments = placement(hook);
    // The plugin takes these by position: the five placement values, then size, width, height and
    // inset. A hook without its own size gets the visible width and the usual height.
    arguments.insert(arguments.end(),
                     {banner_size(hook), hook.banner_width.value_or(frame.layout.visible.width()),
                      hook.banner_height.value_or(usual_banner.height), std::ceil(top_inset)});
    return arguments;
}

void LibAdsAdmob::load_native_ad(const Hook& hook) {
    if (!hook.pid) {
        return;
    }
    record("native_ad_load");
    if (!plugin().has("load_native_ad")) {
        log()("load_native_ad: no native ads implementation");
    }
    PluginArguments arguments = placement(hook);
    // The pid goes in front of the placement values, as it does for the loads in the table.
    arguments.insert(arguments.begin(), hook.pid);
    plugin().call("load_native_ad", arguments);
}

void LibAdsAdmob::show_native_ad() {
    if (!plugin().has("show_native_ad")) {
        log()("show_native_ad: no native ads implementation");
    }
    plugin().call("show_native_ad");
}

void LibAdsAdmob::on_adsRequest(const PluginEvent& event) {
    // Native ads borrow the interstitial's status words. A status outside them goes to the base
    // class, and that test also keeps the lookup with at from throwing.
    const StatusWords native_words = interstitial_words("opened").second;
    if (event.type != "native_ad" || !native_words.contains(event.status)) {
        PluginAdapter::on_adsRequest(event);
    } else if (auto report = report_of(event.type, native_words.at(event.status))) {
        report->provider = provider();
        // The info is passed on only when there was no ad to give.
        report->info = event.status == "noads" ? event.info : std::nullopt;
        frame.runtime.events.dispatch(NativeAdEvent{*report});
    }
}

Json LibAdsAdmob::send(const std::string& operation, PluginArguments arguments) {
    if (mivoraLib) {
        return send_command(operation, arguments);
    }
    if (operation == "destroy_banner" && !plugin().has(operation)) {
        log()("admob.destroy_banner not implemented");
    }
    return plugin().call(operation, arguments);
}

/// The Windows host has other names for the queries, and takes the options of a load as words.
Json LibAdsAdmob::send_command(const std::string& operation, const PluginArguments& arguments) {
    // The host gets no command for this, so the caller receives null.
    if (operation == "destroy_banner") {
        return {};
    }
    if (operation.starts_with("is_")) {
        // Any query but the video one becomes "isLoaded", for example is_interstitial_loaded.
        return PluginAdapter::send(operation == "is_video_loaded" ? "isVideoLoaded" : "isLoaded");
    }
    if (!operation.starts_with("load_")) {
        return PluginAdapter::send(operation);
    }
    const bool is_banner = operation == "load_banner";
    // An option that is off becomes null and is not left out, so the later arguments keep their
    // places.
    const auto word = [](bool on, const char* text) { return on ? Json(text) : Json(); };
    // Loading a video clears the flag, so the previous video no longer counts as ready; other
    // loads leave it alone.
    rewarded_video_preloaded = rewarded_video_preloaded && operation != "load_video";
    // A load needs at least one argument, the pid in front. A plain banner load outside test mode
    // sends pid, "production", "no", null, null and the alignment.
    return PluginAdapter::send(
        operation,
        {arguments.front(), test_mode() ? "test" : "production",
         settings.child_directed ? Json("child_directed") : word(is_banner, "no"),
         word(settings.dff.is_true(), "dff"), Json(), is_banner ? arguments.back().value : Json()});
}

void LibAdsAdmob::open_ad_inspector() {
    if (!plugin().has("open_ad_inspector")) {
        log()("ad inspector not available");
    }
    plugin().call("open_ad_inspector");
}

PushButton* LibAdsAdmob::generate_ad_inspector_button(const AdInspectorOptions& options,
                                                      bool force) {
    // Outside a debug build the result is null unless forced, so callers must check it.
    if (!settings.debug && !force) {
        return nullptr;
    }
    Group& parent = options.group ? *options.group : stage_;
    // The button belongs to the parent group but calls back into this adapter, which must
    // therefore outlive it.
    return &parent.add<PushButton>({.size = {150, 30},
                                    .position = options.position,
                                    .label = "Ad Inspector",
                                    .onRelease = [this] { open_ad_inspector(); }});
}

std::unique_ptr<PluginAdapter> new_lib_ads_admob(const AdapterContext& context) {
    return std::make_unique<LibAdsAdmob>(context);
}

}  // namespace fornelo
