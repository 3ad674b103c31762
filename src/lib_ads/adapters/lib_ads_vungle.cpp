/*
 * Connects the vungle plugin, which is started with the full list of placements it may later load.
 * On iOS each load also sets a timer of its type. An answer of "loaded" or "noads" removes the
 * timer; if none comes in time, the plugin is asked whether the ad is there and the result is
 * reported. The timers are dropped when the app exits.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

// In milliseconds, so a load has 15 seconds to answer.
constexpr Millis longest_load = 15'000;

AdNetwork vungle_network() {
    using enum NetworkAdapter::Operation;
    return {
        .provider = "vungle",
        .event = "VungleEvent",
        .calls =
            {
                {load_interstitial, {"load_interstitial", {sid}}},
                {show_interstitial, {"show_interstitial", {sid}}},
                {load_rewarded_video, {"load_video", {sid}}},
                {show_rewarded_video, {"show_video", {sid}}},
                {is_rewarded_video_ready, {"is_video_loaded", {sid}}},
            },
        .statuses =
            {
                interstitial_words("opened"),
                rewarded_words(),
            },
    };
}

class Vungle : public PluginAdapter {
public:
    explicit Vungle(const AdapterContext& context) : PluginAdapter(context, vungle_network()) {}

    void load_interstitial(const Hook& hook) override {
        // The timer comes before the load: an answer that arrived during the call would otherwise
        // find no timer to remove, and the check would be set after it.
        set_loaded_check_timer("interstitial", "is_interstitial_loaded", hook);
        PluginAdapter::load_interstitial(hook);
    }

    void load_rewarded_video(const Hook& hook) override {
        set_loaded_check_timer("rewardedVideo", "is_video_loaded", hook);
        PluginAdapter::load_rewarded_video(hook);
    }

    void onSystemEvent(const SystemEvent& event) override {
        PluginAdapter::onSystemEvent(event);
        if (event.type == SystemEvent::Type::applicationExit) {
            check_timers_.clear();
        }
    }

private:
    void start(const InitParams& params) override {
        record("init");
        // The plugin needs the app's id and at least one placement, given either singly or as a
        // list.
        if (!params.pid || (!params.sid && params.sids.empty())) {
            return;
        }
        // A list wins over the single id: with `sids` of a and b and a `sid` of c, only a and b
        // are sent. The check above makes it certain that `sid` is set when the list is empty.
        const auto placements = params.sids.empty() ? std::vector{*params.sid} : params.sids;
        // The record's own choice wins; the shared setting fills in when it has none.
        const bool restricted = params.restrict_device_id.value_or(utils.vungle_restrict_device_id);
        plugin().call("init", {params.pid, placements, utils.gdpr_consent, utils.gdpr_request,
                               restricted, true});
    }

    void on_adsRequest(const PluginEvent& event) override {
        // These two answer a load. Other statuses, such as one from a show, leave the timer
        // running. The event's type is the key under which the timer was set.
        if (event.status == "loaded" || event.status == "noads") {
            check_timers_.erase(event.type);
        }
        PluginAdapter::on_adsRequest(event);
    }

    /// On iOS the plugin may leave a load unanswered; it is then asked how that went.
    void set_loaded_check_timer(const char* type, const char* query, const Hook& hook) {
        // Without a plugin or a placement there is nothing to ask about later.
        if (settings.targetPlatform != "itunes" || !plugin() || !hook.sid) {
            return;
        }
        // There is one slot a type, so a new load takes the place of the last one's check. The
        // placement is copied because the hook may be gone when the timer fires; `type` and
        // `query` point to string literals, which last.
        check_timers_[type] = frame.runtime.timers.after(
            *this, longest_load, [this, type, query, placement = *hook.sid] {
                // This goes straight to `dispatch`, past the status table, with the plugin's
                // answer as the outcome of the preload.
                dispatch(type, {AdAction::preload, plugin().ask(query, {placement})});
            });
    }

    std::map<std::string, TaskSlot> check_timers_;
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_vungle(const AdapterContext& context) {
    return std::make_unique<Vungle>(context);
}

}  // namespace fornelo
