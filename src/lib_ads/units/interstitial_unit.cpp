/*
 * Shows a loaded interstitial and restores the surroundings once it closes. A request passes the
 * general checks, then a possible ad unit override for its hook name, then the pacing, before the
 * adapter is told to show. Reports from the networks come back as events: preload answers and
 * displays go on to the walk, and a close restarts the pacing interval and the timers. Override
 * units are loaded beside the walk, so their answers are kept away from it.
 */
#include "lib_ads/units/interstitial_unit.h"

namespace fornelo {

using Operation = NetworkAdapter::Operation;

InterstitialUnit::InterstitialUnit(Mediation& mediation, BannerUnit& banners, PanelUnit& panels)
    : walk(mediation), ads_(mediation), banners_(banners), panels_(panels) {
    ads_.schedule.due[AdUnit::interstitial].listen(*this, [this] { walk.preload_interstitial(); });
    ads_.frame.runtime.events.listen<InterstitialEvent>(
        *this, [this](const InterstitialEvent& event) { on_interstitial_event(event); });
}

bool InterstitialUnit::show_interstitial(const std::string& hook_name, Show how) {
    if (!may_show_at(hook_name)) {
        return false;
    }
    // A copy, so the override below changes the id and the success for this call and not in the
    // waterfall.
    Hook hook = waterfall_.current() ? *waterfall_.current() : Hook{};
    check_remote_hook_settings_override(hook_name, hook);
    if (hook.success) {
        return show_loaded(hook_name, hook, how);
    }
    // A check does not move the walk on. An override that was not ready has already requested its
    // own load, so the walk is left alone as well.
    if (!how.check_only && !hook.override) {
        walk.preload_interstitial();
    }
    return false;
}

bool InterstitialUnit::check_will_show_interstitial(const std::string& hook_name, bool force) {
    return show_interstitial(hook_name, {.force = force, .check_only = true});
}

// Looks just at the waterfall's current hook: neither the pacing nor an override for some hook
// name is considered, so a show may still be refused.
bool InterstitialUnit::is_interstitial_available() {
    return !ads_.interstitials_disabled() && ads_.schedule.can_serve(AdUnit::interstitial) &&
           waterfall_.current() && waterfall_.current()->success;
}

bool InterstitialUnit::may_show_at(const std::string& hook_name) {
    if (ads_.interstitials_disabled()) {
        ads_.log("show_interstitial - interstitials disabled");
        return false;
    }
    if (!ads_.schedule.can_serve(AdUnit::interstitial)) {
        return false;
    }
    if (!ads_.hook_names.contains(hook_name)) {
        ads_.log("show_interstitial() - bad hook name: {}", hook_name);
        return false;
    }
    return !waterfall_.empty();
}

/// The build may give a hook name an ironSource ad unit of its own, which is loaded apart from the
/// waterfall.
void InterstitialUnit::check_remote_hook_settings_override(const std::string& hook_name,
                                                           Hook& hook) {
    const auto& units = ads_.frame.mivora_settings.interstitial_params.ad_unit_ids;
    const auto unit = units.find(hook_name);
    NetworkAdapter* adapter = ads_.providers.able_to(hook.p, Operation::load_interstitial);
    // The override applies when the current hook is an ironSource interstitial, not a video, and
    // the settings name a unit with an id for the same provider.
    if (hook.p != "ironsource" || hook.ty != HookType::interstitial || !adapter ||
        unit == units.end() || unit->second.p != hook.p || !unit->second.sid) {
        return;
    }
    // Remembered before the load is requested, so that the answer can be told from one for the
    // waterfall.
    override_ad_unit_ids_.insert(*unit->second.sid);
    hook.sid = unit->second.sid;
    hook.override = true;
    // Replaces the waterfall's result: a loaded waterfall ad is not shown under this name while
    // the override unit is not ready. Even a mere check then starts the unit's load.
    hook.success =
        adapter->has(Operation::is_interstitial_ready) && adapter->is_interstitial_ready(hook);
    if (!hook.success) {
        ads_.log(
            "check_remote_hook_settings_override: requested ad_unit not available, preloading");
        adapter->load_interstitial(hook);
    }
}

bool InterstitialUnit::show_loaded(const std::string& hook_name, const Hook& hook, Show how) {
    // A forced show does not consult the pacing at all, so it leaves the pacing as it is.
    if (!how.force && !ads_.pacing.should_show_interstitial(hook, how.check_only)) {
        return false;
    }
    const bool is_video = hook.ty == HookType::interstitial_video;
    NetworkAdapter* adapter = ads_.providers.able_to(
        hook.p, is_video ? Operation::show_video : Operation::show_interstitial);
    if (!adapter || !ads_.providers.is_provider_ready(hook.p)) {
        return false;
    }
    ads_.utils.last_interstitial_hookname = hook_name;
    if (how.check_only) {
        return true;
    }
    // All bookkeeping comes before the adapter call, so an event raised during that call finds it
    // done.
    walk.note_show();
    // Hidden with keep, so the timer armed on close can bring the banner back, unless it was
    // already being kept hidden.
    banners_.hide_banner({.keep = true});
    panels_.hide_panel({.keep = true});
    panels_.panel_disabled_on_next_show = how.panel_off_next;
    ads_.full_screen.begin(FullScreenAds::Type::interstitial);
    if (is_video) {
        adapter->show_video(hook);
    } else {
        adapter->show_interstitial(hook);
    }
    return true;
}

// With change_scene_max_counter at 3, the first two scene changes return false and the third tries
// to show. A failed try leaves the counter at 3 or more, so each later change tries again until an
// ad shows and the count restarts at 0.
bool InterstitialUnit::change_scene(const std::string& hook_name) {
    if (ads_.interstitials_disabled() || !ads_.options.change_scene_enabled) {
        return false;
    }
    if (waterfall_.empty() || !ads_.schedule.can_serve(AdUnit::interstitial)) {
        ads_.log("change_scene() - interstitals not ready");
        return false;
    }
    ++change_scene_counter_;
    if (change_scene_counter_ < ads_.options.change_scene_max_counter ||
        !ads_.hook_names.contains(hook_name)) {
        return false;
    }
    if (!waterfall_.current()) {
        walk.preload_interstitial();
        return false;
    }
    // The pacing is asked here, and the show is then forced so that it is not asked a second time
    // for the same ad.
    if (!ads_.pacing.should_show_interstitial(*waterfall_.current(), false) ||
        !show_interstitial(hook_name, {.force = true})) {
        return false;
    }
    change_scene_counter_ = 0;
    return true;
}

void InterstitialUnit::on_interstitial_event(const InterstitialEvent& event) {
    if (waterfall_.empty()) {
        return;
    }
    // Must come before the general preload case: the walk would otherwise take this answer for
    // that of the hook it is waiting for.
    if (event.action == AdAction::preload && is_override_unit(event)) {
        ads_.log("INFO: preload success for override_ad_unit_id {}: {}", *event.ad_unit_id,
                 event.success);
    } else if (event.action == AdAction::preload) {
        walk.on_preload(event);
    } else if (event.action == AdAction::displayed) {
        walk.on_displayed(event);
        ads_.full_screen.log_ads_displayed(event);
        if (event.provider != house_ads_provider) {
            ads_.full_screen.on_ios_ads_event(false);
        }
    } else if (event.action == AdAction::closed) {
        on_closed(event);
    }
}

void InterstitialUnit::on_closed(const InterstitialEvent& event) {
    ads_.full_screen.end();
    ads_.full_screen.on_ios_ads_event(true);
    ads_.pacing.restart_interval();
    // The banner returns 1 second after the close, and the next interstitial load waits for its
    // own delay.
    ads_.schedule.set_preload_timer(AdUnit::banner, BannerUnit::return_delay);
    ads_.schedule.set_preload_timer(AdUnit::interstitial, ads_.options.interstitial_preload_delay);
    auto* adapter = ads_.providers.able_to(event.provider, Operation::load_interstitial);
    // The walk does not load override units, so a unit that was just used is loaded again here.
    if (adapter && is_override_unit(event)) {
        adapter->load_interstitial({.sid = event.ad_unit_id});
    }
    // Sent last, so listeners find the pacing and timers already set for the time after the ad.
    ads_.frame.runtime.events.dispatch(InterstitialClose{});
}

// A report without an ad unit id counts as one for the waterfall.
bool InterstitialUnit::is_override_unit(const InterstitialEvent& event) const {
    return event.ad_unit_id && override_ad_unit_ids_.contains(*event.ad_unit_id);
}

}  // namespace fornelo
