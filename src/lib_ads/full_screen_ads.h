#pragma once

#include <optional>

#include "frame/ad_events.h"
#include "frame/frame.h"
#include "lib_ads/ad_data.h"
#include "lib_ads/ad_display.h"

namespace fornelo {

/// What happens around every interstitial and rewarded video: the loading screen, the silence on
/// iOS and the count of ads for analytics.
class FullScreenAds : private Owner {
public:
    enum class Type { interstitial, rewarded };

    FullScreenAds(Frame& frame, const Logger& log, AdData& data, AdDisplay& display)
        : frame_(frame), log_(log), data_(data), display_(display) {}

    /// An adapter is about to show one.
    void begin(Type type);
    void end() { fullscreen_adverisment_type.reset(); }
    bool fullscreen_adverisment_mode() const { return fullscreen_adverisment_type.has_value(); }

    /// Does nothing unless the build asks for the screen or it is forced.
    void show_ad_loading_screen(bool show, bool force = false);

    /// On iOS the app falls silent under an ad (false), and is heard again soon after it (true).
    void on_ios_ads_event(bool mode);

    /// Counts a network's display, and reports the milestones that the count has reached.
    void log_ads_displayed(const AdReport& event);

    void set_ads_displayed_logging(bool on) { ads_displayed_logging_ = on; }
    bool get_ads_displayed_logging() const { return ads_displayed_logging_; }

    std::optional<Type> fullscreen_adverisment_type;

private:
    void restore_audio();

    Frame& frame_;
    const Logger& log_;
    AdData& data_;
    AdDisplay& display_;
    TaskSlot audio_timer_;
    bool ads_displayed_logging_ = true;
};

}  // namespace fornelo
