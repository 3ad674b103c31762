/*
 * Connects Huawei ads on Android through the shared call table and can swap real ad ids for
 * configured test slots. Each load passes its hook through in_test_slot() before the base sends
 * it. Interstitials take their test slots in turn, while rewarded videos and banners have one
 * each.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

AdNetwork huawei_network() {
    using enum NetworkAdapter::Operation;
    // The pid is optional for banners alone; interstitial and rewarded loads need one, which their
    // overrides check first.
    return {
        .provider = "huawei",
        .event = "HuaweiAdsEvent",
        .android_only = true,
        .calls =
            {
                {load_interstitial, {"load_interstitial", {pid}}},
                {show_interstitial,
                 {"show_interstitial", {}, "is_interstitial_loaded", "interstitial not ready"}},
                {load_rewarded_video, {"load_video", {pid}}},
                {show_rewarded_video, {.operation = "show_video", .refusal = "rewarded not ready"}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
                {load_banner, {.operation = "load_banner", .ids = {pid}, .optional_ids = {pid}}},
                {hide_banner, {}},
                {destroy_banner, {}},
            },
        .statuses =
            {
                interstitial_words("displayed"),
                rewarded_words({.with = {{"show_video_cancelled", Status::cancelled}},
                                .without = {"show_video_aborted"}}),
            },
    };
}

class Huawei : public PluginAdapter {
public:
    explicit Huawei(const AdapterContext& context) : PluginAdapter(context, huawei_network()) {}

    void load_interstitial(const Hook& hook) override {
        if (!hook.pid) {
            return;
        }
        const auto& slots = json::elements(json::member(test_slots_, "interstitial"));
        // The slots are used in rotation: with two of them, successive loads take 0, 1, 0. Testing
        // for an empty list first avoids a modulo by zero, and the index then stays put.
        const Json slot = slots.empty() ? Json() : slots[test_pid_index_++ % slots.size()];
        PluginAdapter::load_interstitial(in_test_slot(hook, slot, "interstitial"));
    }

    void load_rewarded_video(const Hook& hook) override {
        if (hook.pid) {
            PluginAdapter::load_rewarded_video(
                in_test_slot(hook, json::member(test_slots_, "rewarded"), "rewarded video"));
        }
    }

    void load_banner(const Hook& hook) override {
        // This only leaves a trace in the log; the load goes on to the base either way. Unlike the
        // other loads, it does not stop at a hook without a pid.
        if (banners_enabled_ && !plugin().has("load_banner")) {
            log()("callback not found: huawei_ads.load_banner");
        }
        PluginAdapter::load_banner(
            in_test_slot(hook, json::member(test_slots_, "banner"), "banner"));
    }

    bool banners_enabled() const override { return banners_enabled_; }

private:
    void start(const InitParams&) override {
        record("init");
        plugin().call("init", {utils.gdpr_consent, utils.gdpr_request});
        // Comes after init, so that the plugin has been told to initialise before it hears of the
        // sticker.
        send_banner_sticker();
    }

    PluginArguments banner_arguments(const Hook& hook) const override {
        // Width and height fall back separately: a hook that sets only its width still gets the
        // usual height.
        return {yAlign(hook), banner_size(hook), hook.banner_width.value_or(usual_banner.width),
                hook.banner_height.value_or(usual_banner.height)};
    }

    // The hook is taken by value, so replacing its pid leaves the caller's untouched. With test
    // ids off it comes back unchanged, whatever slot was passed.
    Hook in_test_slot(Hook hook, const Json& slot, std::string_view kind) const {
        if (settings.huawei_ads_test_ids) {
            hook.pid = json::to_text(slot);
            log()("Warning: using test id for {} - {}", kind, *hook.pid);
        }
        return hook;
    }

    // Read once, when the adapter is built; later changes to the setting have no effect here.
    const bool banners_enabled_ = !settings.banners_disabled;
    // A reference and not a copy, so the configuration must outlive the adapter.
    const Json& test_slots_ = configured("huawei_test_slots");
    std::size_t test_pid_index_ = 0;
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_huawei(const AdapterContext& context) {
    return std::make_unique<Huawei>(context);
}

}  // namespace fornelo
