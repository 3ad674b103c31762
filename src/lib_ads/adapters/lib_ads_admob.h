#pragma once

#include "engine/widgets/push_button.h"
#include "lib_ads/adapters/plugin_adapter.h"

namespace fornelo {

/// Of a native ad: `preload`, `displayed`, `closed`.
struct NativeAdEvent : AdReport {
    static constexpr std::string_view name = "native_ad_event";
};

/// Where the Ad Inspector button goes.
struct AdInspectorOptions {
    Vec2 position;           ///< Its centre.
    Group* group = nullptr;  ///< The stage when none is given.
};

/// AdMob, through its plugin or on Windows through the host's commands.
class LibAdsAdmob : public PluginAdapter {
public:
    explicit LibAdsAdmob(const AdapterContext& context);

    bool is_rewarded_video_ready(const Hook& hook) override;
    void onSystemEvent(const SystemEvent& event) override;

    void load_native_ad(const Hook& hook);
    void show_native_ad();

    void open_ad_inspector();

    /// A button for that. Null outside a debug build, unless it is forced.
    PushButton* generate_ad_inspector_button(const AdInspectorOptions& options = {},
                                             bool force = false);

private:
    void start(const InitParams& params) override;
    PluginArguments banner_arguments(const Hook& hook) const override;
    void on_adsRequest(const PluginEvent& event) override;
    Json send(const std::string& operation, PluginArguments arguments) override;

    Json send_command(const std::string& operation, const PluginArguments& arguments);
    void is_rewarded_video_ready_check_async();
    PluginArguments placement(const Hook& hook) const;

    Group& stage_;
};

}  // namespace fornelo
