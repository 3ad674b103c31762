/*
 * Drives Fyber through the shared call table, with an iOS module as an alternative to the usual
 * plugin. Calls pass through send(), which adapts the one operation name that differs in that
 * module. The rewarded show bypasses the base and clears the readiness flag itself, and the banner
 * is destroyed when the application exits.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork fyber_network() {
    using enum NetworkAdapter::Operation;
    // Fyber reports the end, failure and click of a shown interstitial with longer words, so these
    // are added and the plain "closed" and "clicked" are taken out.
    return {
        .provider = "fyber",
        .event = "FyberEvent",
        .android_only = true,
        .command = "Fyber",
        .calls =
            {
                {load_interstitial, {"load_interstitial"}},
                {show_interstitial, {"show_interstitial"}},
                {load_rewarded_video, {"load_video"}},
                {show_rewarded_video, {}},
                {is_rewarded_video_ready, {}},
                {load_banner, {"load_banner"}},
                {hide_banner, {}},
                {destroy_banner, {}},
            },
        .caches_readiness = true,
        .statuses =
            {
                interstitial_words("displayed",
                                   {.with = {{"show_interstitial_closed", Status::closed},
                                             {"show_interstitial_error", Status::failed},
                                             {"show_interstitial_clicked", Status::clicked}},
                                    .without = {"closed", "clicked"}}),
                rewarded_words({.without = {"clicked"}}),
                banner_words(),
            },
    };
}

class Fyber : public PluginAdapter {
public:
    explicit Fyber(const AdapterContext& context) : PluginAdapter(context, fyber_network()) {
        // The module is taken only in a native iTunes build that has the ad plugins; elsewhere
        // mivoraLib is left as the base set it. The null check comes last in the condition and
        // protects the dereference below.
        if (settings.targetPlatform == "itunes" && settings.nativeBuild &&
            frame.extensions.ad_plugins) {
            mivoraLib = PluginHandle(frame.extensions.ad_plugins->ios_module());
        }
    }

    // Unlike the others, it does not ask whether the video is ready.
    void show_rewarded_video(const Hook&) override {
        record("rewarded_show");
        // Cleared before the call, so the video counts as used even if the show fails. Since the
        // base method is not run, nothing else in this class would reset the flag.
        rewarded_video_preloaded = false;
        send("show_video", {});
    }

    void onSystemEvent(const SystemEvent& event) override {
        PluginAdapter::onSystemEvent(event);
        // The base handles the event first. The empty hook is enough, as destroying the banner
        // names no id in the table.
        if (event.type == SystemEvent::Type::applicationExit) {
            destroy_banner({});
        }
    }

private:
    void start(const InitParams& params) override {
        // Both ids are needed, or init is skipped without a record.
        if (params.pid && params.sid) {
            record("init");
            send("init", {params.pid, params.sid});
        }
    }

    PluginArguments banner_arguments(const Hook& hook) const override {
        return {yAlign(hook), settings.orientation};
    }

    Json send(const std::string& operation, PluginArguments arguments) override {
        // With the module in use, load_banner goes out as create_banner with the same arguments.
        // Other operations, and load_banner without the module, keep their names.
        const bool renamed = mivoraLib && operation == "load_banner";
        return PluginAdapter::send(renamed ? "create_banner" : operation, std::move(arguments));
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_fyber(const AdapterContext& context) {
    return std::make_unique<Fyber>(context);
}

}  // namespace fornelo
