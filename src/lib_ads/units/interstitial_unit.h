#pragma once

#include <set>
#include <string>

#include "lib_ads/units/banner_unit.h"
#include "lib_ads/units/interstitial_walk.h"
#include "lib_ads/units/panel_unit.h"

namespace fornelo {

/// Shows the interstitial that the walk has loaded, where the record and the pacing allow it.
class InterstitialUnit : private Owner {
public:
    struct Show {
        bool force = false;           ///< Without regard to the pacing.
        bool panel_off_next = false;  ///< The next panel is refused.
        bool check_only = false;
    };

    InterstitialUnit(Mediation& mediation, BannerUnit& banners, PanelUnit& panels);

    /// True when an ad begins to show; InterstitialClose follows it. With no ad loaded, the walk
    /// goes on.
    bool show_interstitial(const std::string& hook_name, Show how);

    /// Whether `show_interstitial` would show now. It may use up the pacing's first chance.
    bool check_will_show_interstitial(const std::string& hook_name, bool force = false);

    bool is_interstitial_available();

    /// For apps that show an interstitial after a number of scene changes. True when one shows.
    bool change_scene(const std::string& hook_name);

    InterstitialWalk walk;

private:
    bool may_show_at(const std::string& hook_name);
    void check_remote_hook_settings_override(const std::string& hook_name, Hook& hook);
    bool show_loaded(const std::string& hook_name, const Hook& hook, Show how);
    void on_interstitial_event(const InterstitialEvent& event);
    void on_closed(const InterstitialEvent& event);
    bool is_override_unit(const InterstitialEvent& event) const;

    Mediation& ads_;
    BannerUnit& banners_;
    PanelUnit& panels_;
    Waterfall& waterfall_ = ads_.road_map[AdUnit::interstitial];
    std::set<std::string> override_ad_unit_ids_;
    int change_scene_counter_ = 0;
};

}  // namespace fornelo
