/*
 * Turns the ad library's calls into simulated loads and shows. Full-screen ads go to the shared
 * SimulatedAds under this adapter's provider key, and the answers come from there over the event
 * bus. A banner is drawn here as a plain rectangle and answered inside the call. Loads of
 * interstitials can fail by chance, while those of videos are passed on as filled.
 */
#include "lib_ads/simulated/simulated_adapter.h"

#include "engine/display/shapes.h"
#include "lib_ads/simulated/simulated_creative.h"

namespace fornelo {
namespace {

constexpr int fills_of_a_hundred = 90;

// The panel operations and is_interstitial_ready are left out, so has() denies them and the base
// class's empty versions stay in place.
NetworkAdapter::Operations simulated_operations() {
    using enum NetworkAdapter::Operation;
    return {init,        load_interstitial,   show_interstitial,   load_video,
            show_video,  load_rewarded_video, show_rewarded_video, is_rewarded_video_ready,
            load_banner, hide_banner,         destroy_banner};
}

}  // namespace

// An empty key becomes "SimulatedAds", which the answers, the log and the records then carry.
SimulatedAdapter::SimulatedAdapter(Frame& frame, LibAdsUtils& utils, Group& stage,
                                   SimulatedAds& ads, std::string provider)
    : NetworkAdapter(simulated_operations()),
      frame_(frame),
      utils_(utils),
      stage_(stage),
      ads_(ads),
      provider_(provider.empty() ? "SimulatedAds" : std::move(provider)) {}

void SimulatedAdapter::init(const InitParams&) {
    log_call("init");
    record("init");
}

void SimulatedAdapter::load_interstitial(const Hook&) {
    log_call("load_interstitial");
    // The draw runs from 1 to 100, so 90 still fills and 91 does not.
    const bool fills = frame_.runtime.random.between(1, 100) <= fills_of_a_hundred;
    ads_.preload(HookType::interstitial, fills, provider_);
}

void SimulatedAdapter::show_interstitial(const Hook&) {
    log_call("show_interstitial");
    ads_.new_simulated_creative(HookType::interstitial, provider_);
    record("interstitial_displayed");
}

void SimulatedAdapter::load_video(const Hook&) {
    log_call("load_video");
    // This is answered by an InterstitialEvent, because preload() sends a VideoEvent for rewarded
    // videos alone.
    ads_.preload(HookType::interstitial_video, true, provider_);
}

void SimulatedAdapter::show_video(const Hook&) {
    log_call("show_video");
    ads_.new_simulated_creative(HookType::interstitial_video, provider_);
    record("interstitial_displayed");
}

void SimulatedAdapter::load_rewarded_video(const Hook&) {
    log_call("load_rewarded_video");
    ads_.preload(HookType::rewarded_video, true, provider_);
}

void SimulatedAdapter::show_rewarded_video(const Hook&) {
    log_call("show_rewarded_video");
    ads_.new_simulated_creative(HookType::rewarded_video, provider_);
    record("rewarded_displayed");
}

bool SimulatedAdapter::is_rewarded_video_ready(const Hook&) {
    log_call("is_rewarded_video_ready");
    // SimulatedAds keeps one ready flag for all providers, so a video loaded through one adapter
    // reads as ready in another.
    return ads_.is_video_ready();
}

void SimulatedAdapter::load_banner(const Hook&) {
    log_("lib_ads_simulated_plugin.load_banner()");
    // While a banner stands, a further load neither stacks a second rectangle nor announces
    // another show.
    if (banner_obj_) {
        return;
    }
    banner_obj_ = stage_.add<Rect>({.size = {320, 50},
                                    .position = {Screen::centre.x, frame_.layout.visible.top},
                                    .anchor = anchors::top_centre,
                                    .fill = random_color(frame_.runtime.random, 0.5),
                                    .stroke = {1, Color::black(0.7)}});
    frame_.runtime.events.dispatch(BannerEvent{{.action = AdAction::show, .success = true}});
}

void SimulatedAdapter::hide_banner(const Hook&) {
    log_("lib_ads_simulated_plugin.hide_banner()");
    // Hiding removes the rectangle just as destroying does, so showing a banner again takes a new
    // load_banner().
    banner_obj_.remove();
}

void SimulatedAdapter::destroy_banner(const Hook&) {
    log_("lib_ads_simulated_plugin.destroy_banner()");
    banner_obj_.remove();
}

void SimulatedAdapter::log_call(std::string_view operation) const {
    log_("lib_ads_simulated_plugin.{}() [{}]", operation, provider_);
}

// Records are made in the simulator only, under a name such as ads_SimulatedAds.
void SimulatedAdapter::record(const std::string& action) {
    if (frame_.device().is_simulator()) {
        utils_.log("ads_" + provider_, action);
    }
}

}  // namespace fornelo
