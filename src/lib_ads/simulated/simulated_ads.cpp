/*
 * Plays loads and shows for the simulated providers and answers on the event bus. A load is
 * answered by a timer, and a show opens a creative whose end comes back through announce_end().
 * While loaded_ is set, the end of a rewarded video goes out as a RewardedVideoEvent instead of a
 * VideoEvent, and the next ad is loaded unasked. One flag tells whether a rewarded video is ready:
 * the result of a load sets it and a show clears it.
 */
#include "lib_ads/simulated/simulated_ads.h"

#include "lib_ads/simulated/simulated_adapter.h"
#include "lib_ads/simulated/simulated_creative.h"

namespace fornelo {

NetworkAdapter* SimulatedAds::get_lib_ads_simulated_plugin(const std::string& provider) {
    if (provider == house_ads_provider) {
        log_("keep the real library for provider: {}", provider);
        return real_adapters_.get(provider);
    }
    log_("load simulated ads library for provider: {}", provider);
    // The lookup makes an empty slot for a new key, which is filled once. Later calls get the same
    // adapter, together with the banner it may have on the stage.
    auto& adapter = adapters_[provider];
    if (!adapter) {
        adapter = std::make_unique<SimulatedAdapter>(frame_, utils_, stage_, *this, provider);
    }
    return adapter.get();
}

bool SimulatedAds::load_simulated_ads(LibAdsV2& lib_ads, bool force, bool on) {
    if (!frame_.mivora_settings.debug) {
        frame_.runtime.device.print("SIMULATED ADS NOT ALLOWED IN PRODUCTION MODE");
        return false;
    }
    if (!frame_.device().is_simulator() && !force) {
        log_("SIMULATED ADS DISABLED");
        return false;
    }
    // Asking for the state that already holds is a success, and it must not start another preload.
    if (on == loaded_) {
        log_("simulated ads {}", on ? "already loaded" : "not loaded");
        return true;
    }
    loaded_ = on;
    lib_ads.videos.substitute = on ? Handle<VideoSubstitute>(*this) : Handle<VideoSubstitute>();
    lib_ads.mediation.schedule.all_units_enabled = on;
    if (on) {
        // No video is ready until the preload below is answered, 2000 ms later by default.
        rewarded_video_ready_ = false;
        preload(HookType::rewarded_video, true);
    }
    return true;
}

void SimulatedAds::preload(HookType kind, bool success, const std::string& provider, Millis delay) {
    const AdReport report{.action = AdAction::preload, .success = success, .provider = provider};
    frame_.runtime.timers.after(*this, delay, [this, kind, report] {
        if (kind != HookType::rewarded_video) {
            events_.dispatch(InterstitialEvent{report});
            return;
        }
        // The flag changes before the events go out, so a listener that asks is_video_ready() gets
        // the new value.
        rewarded_video_ready_ = report.success;
        events_.dispatch(RewardedVideoEvent{report.action, report.success});
        events_.dispatch(VideoEvent{report});
    });
}

void SimulatedAds::new_simulated_creative(HookType kind, const std::string& provider) {
    stage_.add<SimulatedCreative>(frame_, kind, provider,
                                  [this, kind](bool success) { announce_end(kind, success); });
    const AdReport displayed{.action = AdAction::displayed, .provider = provider};
    if (kind == HookType::rewarded_video) {
        events_.dispatch(VideoEvent{displayed});
        rewarded_video_ready_ = false;
    } else {
        events_.dispatch(InterstitialEvent{displayed});
    }
}

void SimulatedAds::announce_end(HookType kind, bool success) {
    if (kind != HookType::rewarded_video) {
        events_.dispatch(InterstitialEvent{{.action = AdAction::closed}});
        if (loaded_) {
            events_.dispatch(InterstitialClose{});
            // Either interstitial kind would do here, since preload() answers both alike.
            preload(HookType::interstitial, true);
        }
    } else if (loaded_) {
        events_.dispatch(RewardedVideoEvent{AdAction::playback_ended, success});
        preload(kind, true);
    } else {
        events_.dispatch(VideoEvent{{.action = AdAction::playback_ended, .success = success}});
    }
}

}  // namespace fornelo
