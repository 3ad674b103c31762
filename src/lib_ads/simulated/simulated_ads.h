#pragma once

#include "engine/display/group.h"
#include "lib_ads/adapter_registry.h"
#include "lib_ads/lib_ads_v2.h"

namespace fornelo {

/// Plays every ad network while the game is being developed.
class SimulatedAds : public VideoSubstitute {
public:
    SimulatedAds(Frame& frame, LibAdsUtils& utils, Group& stage, AdapterRegistry& real_adapters)
        : frame_(frame), utils_(utils), stage_(stage), real_adapters_(real_adapters) {}

    /// The provider's simulated adapter. The house ads keep their real one.
    NetworkAdapter* get_lib_ads_simulated_plugin(const std::string& provider);

    /// The developer's switch that puts simulated rewarded videos under a running library. It
    /// works in a debug build only, and outside the simulator only by force.
    bool load_simulated_ads(LibAdsV2& lib_ads, bool force = false, bool on = true);

    /// Announces the result of a load after the delay.
    void preload(HookType kind, bool success, const std::string& provider = {},
                 Millis delay = 2000);

    /// Opens an ad and announces its display, and later its end.
    void new_simulated_creative(HookType kind, const std::string& provider = {});

    bool is_video_ready() const override { return rewarded_video_ready_; }
    void show_video() override { new_simulated_creative(HookType::rewarded_video); }

private:
    void announce_end(HookType kind, bool success);

    Frame& frame_;
    LibAdsUtils& utils_;
    Group& stage_;
    AdapterRegistry& real_adapters_;
    EventBus& events_ = frame_.runtime.events;
    Logger log_ = frame_.logger("SIMULATED_ADS");
    std::map<std::string, std::unique_ptr<NetworkAdapter>> adapters_;
    bool loaded_ = false;
    bool rewarded_video_ready_ = false;
};

}  // namespace fornelo
