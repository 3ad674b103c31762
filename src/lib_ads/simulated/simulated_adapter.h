/*
 * Offers the full-screen and banner operations of one ad network on top of a SimulatedAds that
 * several adapters can share. The frame, utilities, stage and SimulatedAds are held by reference
 * and must outlive the adapter. Its own state is little more than the provider key and the banner
 * on the stage.
 */
#pragma once

#include "lib_ads/simulated/simulated_ads.h"

namespace fornelo {

/// One network as SimulatedAds plays it. Nine interstitials of ten fill, and every video does.
class SimulatedAdapter : public NetworkAdapter {
public:
    SimulatedAdapter(Frame& frame, LibAdsUtils& utils, Group& stage, SimulatedAds& ads,
                     std::string provider);

    void init(const InitParams&) override;
    void load_interstitial(const Hook&) override;
    void show_interstitial(const Hook&) override;
    void load_video(const Hook&) override;
    void show_video(const Hook&) override;
    void load_rewarded_video(const Hook&) override;
    void show_rewarded_video(const Hook&) override;
    bool is_rewarded_video_ready(const Hook&) override;
    void load_banner(const Hook&) override;
    void hide_banner(const Hook&) override;
    void destroy_banner(const Hook&) override;

private:
    void log_call(std::string_view operation) const;
    void record(const std::string& action);

    Frame& frame_;
    LibAdsUtils& utils_;
    Group& stage_;
    SimulatedAds& ads_;
    std::string provider_;
    // Members are initialised in the order of declaration, so this has to stay below frame_.
    Logger log_ = frame_.logger("SIMULATED_ADS");
    Handle<DisplayObject> banner_obj_;
};

}  // namespace fornelo
