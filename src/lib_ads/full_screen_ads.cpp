/*
 * Keeps what surrounds a full-screen ad: the loading screen, the iOS audio and a stored count of
 * displays. begin() notes the type of the ad, while the audio and the count work without it.
 * Muting and restoring share one timer slot, so at most one restore is pending.
 */
#include "lib_ads/full_screen_ads.h"

#include "frame/sound_channels.h"

namespace fornelo {

void FullScreenAds::begin(Type type) {
    show_ad_loading_screen(true);
    fullscreen_adverisment_type = type;
}

void FullScreenAds::show_ad_loading_screen(bool show, bool force) {
    if (!frame_.mivora_settings.show_ad_loading_screen && !force) {
        log_("ad_loading_screen disabled");
        return;
    }
    display_.close_loading_screen();
    if (show) {
        display_.open_loading_screen();
    }
}

void FullScreenAds::on_ios_ads_event(bool mode) {
    constexpr double muted_volume = 0.0001;
    constexpr Millis silence_after_ad = 1000;

    if (frame_.mivora_settings.targetPlatform != "itunes") {
        return;
    }
    Runtime& runtime = frame_.runtime;
    // Muting cancels a pending restore, or the timer of the previous ad would bring the sound back
    // under the next one. A repeated `true` does not prolong the wait.
    if (!mode) {
        audio_timer_.cancel();
        runtime.audio.pause_all();
        runtime.audio.set_master_volume(muted_volume);
    } else if (!audio_timer_.active()) {
        audio_timer_ = runtime.timers.after(*this, silence_after_ad, [this] { restore_audio(); });
    }
}

void FullScreenAds::restore_audio() {
    Audio& audio = frame_.runtime.audio;
    audio.resume_all();
    // resume_all() takes in the background music too, so it is paused again when the session has
    // music off.
    if (!frame_.session.music) {
        audio.pause(sound_channels::bgMusic);
    }
    audio.set_master_volume(1);
}

void FullScreenAds::log_ads_displayed(const AdReport& event) {
    constexpr int milestones[] = {1, 5, 10, 20, 30, 40, 50};

    if (!ads_displayed_logging_) {
        log_("WARNING: log_ads_displayed logging is disabled !!!");
        return;
    }
    if (event.action != AdAction::displayed || event.provider == house_ads_provider) {
        return;
    }
    Json counter = json::members(data_.get_data("ads_counter"));
    // A missing count gives 1. Widening before the addition keeps the largest int from
    // overflowing.
    const auto count = std::int64_t{json::to_whole<int>(counter["cnt"]).value_or(0)} + 1;
    counter["cnt"] = count;
    for (const int milestone : milestones) {
        const std::string name = fmt::format("ads_displayed_{:02}", milestone);
        // Each milestone has its own stored mark, so one that was passed unreported is caught up:
        // a count of 12 without marks reports 01, 05 and 10.
        if (count >= milestone && !json::is_set(json::member(counter, name))) {
            frame_.utils.analytics.logEvent(name, AnalyticsParams{});
            counter[name] = true;
        }
    }
    data_.set_data("ads_counter", std::move(counter));
}

}  // namespace fornelo
