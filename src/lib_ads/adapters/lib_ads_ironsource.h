#pragma once

#include "engine/widgets/push_button.h"
#include "lib_ads/adapters/plugin_adapter.h"

namespace fornelo {

/// The mediation network of the main stores. It also reports what each impression has earned.
class LibAdsIronsource : public PluginAdapter {
public:
    explicit LibAdsIronsource(const AdapterContext& context);

    bool banners_enabled() const override { return banners_enabled_; }
    bool demand_only() const { return demand_only_; }

    /// The button that opens the network's test suite, where the build asks for one. It is made on
    /// the stage, once, and outside a debug build only by force.
    PushButton* load_test_suite(bool force = false);
    Handle<PushButton> test_suite_button;

    /// Marks this device as one of AdMob's test devices, or takes the mark away.
    void enable_admob_test_mode(bool on);

    int max_banner_width = settings.max_banner_width;

private:
    bool can_start(const InitParams& params) override;
    void start(const InitParams& params) override;
    PluginArguments banner_arguments(const Hook& hook) const override;

    void send_options();
    void on_impression(const PluginEvent& event);
    void call_test_suite(std::string_view operation, const PluginArguments& arguments = {});

    Group& stage_;
    LibSingular* lib_singular_ = nullptr;
    const bool mediation_ = settings.ironsource_mediation.is_true();
    const bool banners_enabled_ = mediation_ && !settings.banners_disabled;
    const bool demand_only_ = !mediation_ && settings.ironsource_demandOnly.value_or(true);
    TaskSlot init_listener_;
};

}  // namespace fornelo
