#pragma once

#include <optional>
#include <string_view>

#include "lib_ads/record_source.h"
#include "lib_ads/units/interstitial_unit.h"
#include "lib_ads/units/video_unit.h"
#include "services/lib_cmp.h"

namespace fornelo {

/// How the ad library's start is going.
struct LibAdsV2Event {
    static constexpr std::string_view name = "lib_ads_v2_event";

    std::string_view phase;   ///< "pre_init", then "init".
    std::string_view result;  ///< With "init": "initialized" or "ads_disabled".
    std::string_view info;    ///< Why ads are disabled.

    bool operator==(const LibAdsV2Event&) const = default;
};

/// The ad library's life: it waits for consent, gets a record, starts the adapters and the units,
/// and does it all again after a long suspension.
class AdStartup : private Owner {
public:
    struct Units {
        InterstitialUnit& interstitials;
        BannerUnit& banners;
        PanelUnit& panels;
        VideoUnit& videos;
    };

    /// Arms `init`.
    AdStartup(Mediation& mediation, LibCmp& lib_cmp, Units units);

    /// Cancels a delayed `init`, and when on arms a new one.
    void autoinit(bool on, Millis delay = 1000);

    /// Starts the library unless it runs already. Without consent it waits, and tries again when
    /// the consent layer has finished and whenever an ad is asked for.
    void init();

    /// Stops everything, hides the banner and the panel for good, and starts again.
    void restart_ads();

    /// Downloads the record now, and applies it if the library runs.
    void get_remote_settings();

private:
    bool wants_ads() const;
    void announce_disabled(std::string_view info);
    void listen_to_cmp_event(bool on);
    void begin();
    void load_record();
    void on_settings_updated();
    void take_over(ParsedRecord record);
    void on_ads_system_event(const SystemEvent& event);
    void cancel_all_timers();
    void stop(bool keep_hidden_flags);

    Mediation& ads_;
    LibCmp& lib_cmp_;
    Units units_;
    Runtime& runtime_ = ads_.frame.runtime;
    RecordSource source_{ads_};
    TaskSlot autoinit_timer_;
    TaskSlot system_listener_;
    TaskSlot cmp_listener_;
    std::optional<Owner> run_;  ///< Lives from a start to the next stop.
    bool auto_reinit_mode_ = false;
    Seconds last_suspended_ = 0;
};

}  // namespace fornelo
