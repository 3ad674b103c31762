/*
 * Serves Appodeal ads out of a cache that the plugin fills by itself. A load therefore requests
 * nothing: it asks isLoaded and dispatches the answer, and a show asks again before it calls the
 * plugin. Plugin events come in through a listener that start() installs and the destructor
 * removes, then pass through on_adsRequest() to the base.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

// The plugin's own words for its ad types, used in calls and compared with event types. The
// rewarded one differs from the hook type "rewarded_video", so start() has to map between them.
constexpr auto interstitial = "interstitial";
constexpr auto video = "rewardedVideo";
constexpr auto banner = "banner";

AdNetwork appodeal_network() {
    using enum NetworkAdapter::Operation;
    // The calls carry no operation names because the class overrides each of these operations and
    // talks to the plugin directly.
    return {
        .provider = "appodeal",
        .in_every_build = true,
        .debug_call = "",
        .calls =
            {
                {load_interstitial, {}},
                {show_interstitial, {}},
                {load_rewarded_video, {}},
                {show_rewarded_video, {}},
                {is_rewarded_video_ready, {}},
                {load_banner, {}},
                {hide_banner, {}},
            },
        .statuses =
            {
                {"interstitial",
                 {{"displayed", Status::displayed},
                  {"closed", Status::closed},
                  {"clicked", Status::clicked}}},
                {"rewardedVideo",
                 {{"playbackBegan", Status::displayed},
                  {"playbackEnded", Status::finished},
                  {"clicked", Status::clicked}}},
                {"banner", {{"clicked", Status::clicked}}},
            },
    };
}

class Appodeal : public PluginAdapter {
public:
    explicit Appodeal(const AdapterContext& context) : PluginAdapter(context, appodeal_network()) {}

    ~Appodeal() override {
        // The listener captures this, so it has to go before the adapter does, or a late event
        // would call into a destroyed object.
        if (plugin()) {
            plugin().get()->listener = nullptr;
        }
    }

    void load_interstitial(const Hook&) override {
        answer_from_cache(interstitial, "interstitial_load");
    }
    void show_interstitial(const Hook&) override { show_cached(interstitial, "interstitial_show"); }
    void load_rewarded_video(const Hook&) override { answer_from_cache(video, "rewarded_load"); }
    void show_rewarded_video(const Hook&) override { show_cached(video, "rewarded_show"); }
    void hide_banner(const Hook&) override { plugin().call("hide", {banner}); }

    bool is_rewarded_video_ready(const Hook&) override {
        const bool ready = plugin().ask("isLoaded", {video});
        log()("is_rewarded_video_ready: {}", ready);
        return ready;
    }

    void load_banner(const Hook& hook) override {
        record("banner_load");
        // One answer serves both the choice to show and the report below, so the two agree. A
        // cached banner goes on screen at once, without a separate show request.
        const bool cached = plugin().ask("isLoaded", {banner, placement_of(hook)});
        if (cached) {
            show_banner(hook);
        } else {
            log()("banner not available - load");
        }
        // A miss is dispatched as a failed show, but with no plugin at all nothing is dispatched.
        if (plugin()) {
            dispatch(banner, {AdAction::show, cached});
        }
    }

    void show_banner(const Hook& hook) override {
        if (plugin().ask("isLoaded", {banner})) {
            plugin().call("show", {banner, placement_of(hook)});
        } else {
            log()("banner not available - show");
        }
    }

private:
    void start(const InitParams& params) override {
        // Without an app key or a plugin, nothing is recorded and no listener is installed.
        if (!params.pid || !plugin()) {
            return;
        }
        record("init");
        Json options{{"appKey", *params.pid}, {"testMode", test_mode()}, {"autoCacheAds", true}};
        for (const auto& [hook_type, ad_type] : {std::pair{"banner", banner},
                                                 {"interstitial", interstitial},
                                                 {"rewarded_video", video}}) {
            // The key appears with the first match. Hook types banner and rewarded_video, for
            // instance, give ["banner", "rewardedVideo"], in the order of the list above and not
            // that of params.types.
            if (params.types.contains(hook_type)) {
                options["supportedAdTypes"].push_back(ad_type);
            }
        }
        // Installed before init, so that events raised during initialisation already find a
        // listener.
        plugin().get()->listener = [this](const PluginEvent& event) { on_adsRequest(event); };
        plugin().call("init", {options});
    }

    // The plugin fills its cache by itself; that is no answer to a load.
    void on_adsRequest(const PluginEvent& event) override {
        const bool is_served =
            event.type == interstitial || event.type == video || event.type == banner;
        // The status table has no entry for these two words, so they are turned into log actions
        // here: "failed" is recorded as noads. The event still goes on to the base afterwards.
        if (is_served && (event.status == "loaded" || event.status == "failed")) {
            record(log_action_of(event.type,
                                 event.status == "loaded" ? Status::loaded : Status::noads));
        }
        PluginAdapter::on_adsRequest(event);
    }

    static Json placement_of(const Hook& hook) { return {{"yAlign", yAlign(hook)}}; }

    void answer_from_cache(const char* type, const std::string& action) {
        record(action);
        if (plugin()) {
            // The cache state is the whole answer: a filled cache reports a successful preload at
            // once, an empty one a failed preload, even if the plugin fills it a moment later.
            dispatch(type, {AdAction::preload, plugin().ask("isLoaded", {type})});
        }
    }

    void show_cached(const char* type, const std::string& action) {
        record(action);
        if (plugin().ask("isLoaded", {type})) {
            plugin().call("show", {type});
        } else {
            log()("{} not available", type);
        }
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_appodeal(const AdapterContext& context) {
    return std::make_unique<Appodeal>(context);
}

}  // namespace fornelo
