#pragma once

#include "lib_ads/adapters/ad_network.h"
#include "lib_ads/adapters/plugin_handle.h"
#include "lib_ads/lib_ads_utils.h"

namespace fornelo {

class Group;
class LibCmp;
class LibSingular;

/// What the adapters need of the app. It all outlives them.
struct AdapterContext {
    Frame& frame;
    LibAdsUtils& utils;
    LibCmp& lib_cmp;
    std::function<LibSingular&()> lib_singular;
    Group& stage;
    AdPlugin& lib_mivora_win;
};

/// The form that all networks' adapters share: it loads the plugin, starts it once, carries out the
/// network's calls and turns its events into the library's. An adapter adds what is not data.
class PluginAdapter : public NetworkAdapter {
public:
    void init(const InitParams& params) final;
    void load_interstitial(const Hook& hook) override;
    void show_interstitial(const Hook& hook) override;
    bool is_interstitial_ready(const Hook& hook) override;
    void load_video(const Hook& hook) override;
    void show_video(const Hook& hook) override;
    void load_rewarded_video(const Hook& hook) override;
    void show_rewarded_video(const Hook& hook) override;
    bool is_rewarded_video_ready(const Hook& hook) override;
    void load_banner(const Hook& hook) override;
    void hide_banner(const Hook& hook) override;
    void destroy_banner(const Hook& hook) override;
    void onSystemEvent(const SystemEvent& event) override;

    /// Shows a hidden banner again. The library never asks for this.
    virtual void show_banner(const Hook& hook);
    virtual bool banners_enabled() const { return true; }

    const std::string& provider() const { return network_.provider; }
    const PluginHandle& plugin() const { return plugin_; }
    const Logger& log() const { return log_; }
    bool initialized() const { return initialized_; }

    /// Passes the two fields below to the plugin. The second is made from the first, so their
    /// order matters.
    void send_banner_sticker() const;
    int banner_sticker_image;
    bool auto_banner_sticker = banner_sticker_image != 0;

    /// The network's own verbose switch, which its test panel turns.
    bool sdk_logging = false;

protected:
    PluginAdapter(const AdapterContext& context, AdNetwork network, bool mediation = false);

    /// False leaves the adapter unstarted, so that a later `init` may try again.
    virtual bool can_start(const InitParams&) { return true; }
    virtual void start(const InitParams& params) = 0;

    /// What follows the ids in the call that loads a banner. By default, where it goes.
    virtual PluginArguments banner_arguments(const Hook& hook) const;

    virtual void on_adsRequest(const PluginEvent& event);

    /// Calls the plugin, or without one the command function of `mivoraLib`.
    virtual Json send(const std::string& operation, PluginArguments arguments = {});

    /// Tells `mivoraLib` of a pause, a resume or the exit. A plugin follows them by itself.
    void forward_to_host(const SystemEvent& event, const std::string& exit_command);

    /// Reports a step, such as "interstitial_load".
    void record(const std::string& action) const;
    void dispatch(const std::string& type, AdReport report) const;
    Task listen(const std::string& event_name, std::function<void(const PluginEvent&)> listener);

    // The defaults that the networks share
    static constexpr Size usual_banner{320, 50};
    static std::string yAlign(const Hook& hook) { return hook.yAlign.value_or("top"); }
    std::string banner_size(const Hook& hook) const {
        return hook.banner_size.value_or(settings.banner_size);
    }
    bool test_mode() const { return settings.ads_test_mode.is_true(); }
    const Json& configured(std::string_view key) const {
        return json::member(frame.configuration, key);
    }

    // Made in the order in which they are declared: `settings` comes from `frame`.
    Frame& frame;
    const Settings& settings = frame.mivora_settings;
    LibAdsUtils& utils;
    PluginHandle mivoraLib;
    bool rewarded_video_preloaded = false;

private:
    std::optional<PluginArguments> ids_for(Operation operation, const Hook& hook) const;
    void load(Operation operation, const Hook& hook, const std::string& action);
    void show(Operation operation, const Hook& hook, const std::string& action);
    bool ask(Operation operation, const Hook& hook);
    void change_banner(Operation operation, const Hook& hook, const std::string& plugin_operation);
    bool allows_banner() const;

    // The logger and the plugin are made from the network, which must come first.
    const AdNetwork network_;
    const Logger log_;
    const PluginHandle plugin_;
    bool initialized_ = false;
};

}  // namespace fornelo
