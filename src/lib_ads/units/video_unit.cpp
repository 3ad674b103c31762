/*
 * Loads rewarded videos ahead, shows them on request and reports the outcome to the app. When the
 * schedule's video timer is due, a step on `walk_` moves `pass_` to the next hook that may be
 * asked, and the answer comes back as a VideoEvent. A fill stops the pass and leaves its hook in
 * play for `show_video`; a failure sets the timer again if `auto_load_video` is on. When the pass
 * and its skipped hooks are used up, the loop is reset and the next one waits for the timer. Later
 * events close the full-screen state and announce whether a reward is due.
 */
#include "lib_ads/units/video_unit.h"

namespace fornelo {

using Operation = NetworkAdapter::Operation;

VideoUnit::VideoUnit(Mediation& mediation, BannerUnit& banners, PanelUnit& panels)
    : ads_(mediation), banners_(banners), panels_(panels) {
    ads_.schedule.due[AdUnit::video].listen(*this, [this] { preload_video(); });
    ads_.frame.runtime.events.listen<VideoEvent>(
        *this, [this](const VideoEvent& event) { on_video_event(event); });
}

void VideoUnit::preload_video() {
    walk_.take([this] { step(); });
}

void VideoUnit::step() {
    if (ads_.options.rewarded_videos_disabled) {
        ads_.log("preload_video - rewarded videos disabled");
        return;
    }
    if (!ads_.schedule.can_serve(AdUnit::video) || waterfall_.empty()) {
        return;
    }
    std::optional<int> position = pass_.next_position();
    if (pass_.ends_at(*position)) {
        // Among the skipped hooks `ends_at` is true at each step, so control comes here once for
        // each of them, until `end` has none left.
        position = pass_.end();
        if (!position) {
            end_loop();
            return;
        }
        ads_.log("Trying skipped hook: {}", *position);
    }
    const Hook hook = pass_.move_to(*position);
    if (!may_ask(hook)) {
        preload_video();
    } else if (auto* adapter = ads_.providers.able_to(hook.p, Operation::load_rewarded_video)) {
        // Must come before the load: an answer may arrive inside that call, and noting it clears
        // the awaited provider, which a later `await` would set again.
        waterfall_.await(hook.p);
        adapter->load_rewarded_video(hook);
    }
}

bool VideoUnit::may_ask(const Hook& hook) {
    if (!ads_.providers.is_provider_ready(hook.p)) {
        return false;
    }
    if (is_at_cap(hook)) {
        ads_.log("skipping rewarded_video due to reached CAP for provider: {}", hook.p);
        return false;
    }
    if (ads_.is_in_no_fill_pause(hook)) {
        return false;
    }
    // Stays the last check because it has a side effect: it queues the position of the hook in
    // play for a retry. Hooks that fail an earlier check are passed over without being queued.
    if (pass_.skip_same_provider()) {
        ads_.log("skipping rewarded video due to same last shown provider: {}", hook.p);
        return false;
    }
    return true;
}

void VideoUnit::end_loop() {
    const AdOptions& options = ads_.options;
    // Read before `reset_loop`, which sets the show counts to zero. A hook with a cap of 3 and 3
    // shows would no longer be at its cap afterwards.
    const double wait =
        waterfall_.any_at_cap() ? options.video_preload_delay : options.loop_end_wait;
    pass_.reset_loop();
    ads_.schedule.set_preload_timer(AdUnit::video, wait);
}

void VideoUnit::load_soon() {
    if (auto_load_video) {
        ads_.schedule.set_preload_timer(AdUnit::video, ads_.options.video_preload_delay);
    }
}

void VideoUnit::show_video(const HookName& hook_name) {
    if (substitute) {
        substitute->show_video();
        return;
    }
    if (ads_.options.rewarded_videos_disabled) {
        ads_.log("show_video - rewarded videos disabled");
        return;
    }
    if (!ads_.schedule.can_serve(AdUnit::video) || !waterfall_.current()) {
        return;
    }
    // The copy outlives `note_show`, which takes the hook out of play, and is still there for the
    // adapter at the end.
    const Hook hook = *waterfall_.current();
    auto* adapter = ads_.providers.able_to(hook.p, Operation::show_rewarded_video);
    if (!hook.success || !adapter || !ads_.providers.is_provider_ready(hook.p)) {
        return;
    }
    pass_.note_show();
    banners_.hide_banner({.keep = true});
    // `keep` leaves `keep_panel_hidden` as it was, so hiding the panel for the video doesn't count
    // as the app's wish to hide it.
    panels_.hide_panel({.keep = true});
    // Only a named show enters the history, so one without a name counts towards the hook's cap
    // but not towards the hourly and daily limits.
    if (hook_name) {
        history_.add_show(*hook_name);
    }
    ads_.full_screen.begin(FullScreenAds::Type::rewarded);
    ads_.utils.last_video_hookname = hook_name.value_or("no_hookname_provided");
    last_video_shown_time = ads_.frame.runtime.timeline.now();
    adapter->show_rewarded_video(hook);
}

VideoReadiness VideoUnit::is_video_ready(const HookName& hook_name, bool check_only) {
    if (substitute) {
        return {.ready = substitute->is_video_ready()};
    }
    if (ads_.options.rewarded_videos_disabled) {
        return {false, "rewarded_videos_disabled"};
    }
    if (!ads_.schedule.initialized) {
        return {false, "not_initialized"};
    }
    if (!ads_.options.show_rewarded && !ads_.frame.mivora_settings.showAds) {
        return {false, "videos_disabled"};
    }
    if (auto reason = why_not_ready(hook_name, check_only)) {
        return {false, std::move(*reason)};
    }
    return {true, ads_.options.show_rewarded ? "unknown" : "videos_disabled"};
}

// Gives the first obstacle found, or nothing when a video can be shown. The limits come last, so a
// refusal by them means that a video is loaded.
std::optional<std::string> VideoUnit::why_not_ready(const HookName& hook_name, bool check_only) {
    constexpr double preload_kick = 1;

    if (!ads_.schedule.can_serve(AdUnit::video)) {
        return "cant_serve";
    }
    if (waterfall_.empty()) {
        return "bad_video_roadmap";
    }
    if (!waterfall_.current()) {
        // After a show, or before the first load, the position is 0 and the reason reads
        // "bad_hook_settings_0".
        return fmt::format("bad_hook_settings_{}", waterfall_.position());
    }
    const Hook hook = *waterfall_.current();
    if (!ads_.providers.is_provider_ready(hook.p)) {
        return "bad_provider";
    }
    auto* adapter = ads_.providers.able_to(hook.p, Operation::is_rewarded_video_ready);
    if (!adapter) {
        return "missing_check_function";
    }
    if (!adapter->is_rewarded_video_ready(hook)) {
        // A timer that is already set is left alone, so an app that polls for readiness doesn't
        // cut short the wait set by `end_loop`.
        if (!check_only && auto_load_video && !ads_.schedule.holds_timer(AdUnit::video)) {
            ads_.schedule.set_preload_timer(AdUnit::video, preload_kick);
        }
        return "no_fill";
    }
    if (hook_name && hook.limits.contains(*hook_name)) {
        return std::optional<std::string>(history_.refusal(*hook_name, hook.limits.at(*hook_name)));
    }
    return std::nullopt;
}

void VideoUnit::on_video_event(const VideoEvent& event) {
    if (waterfall_.empty()) {
        return;
    }
    if (event.action == AdAction::preload) {
        on_preload(event);
    } else if (event.action == AdAction::displayed) {
        // Forgets the last video's result, so that `closed` judges this one alone.
        rewarded_video_success_ = false;
        ads_.full_screen.log_ads_displayed(event);
        ads_.full_screen.on_ios_ads_event(false);
    } else if (event.action == AdAction::playback_ended) {
        note_end();
        ads_.pacing.was_tried_before = true;
        rewarded_video_success_ = event.success;
        announce_end(event.success);
    } else if (event.action == AdAction::closed) {
        note_end();
        // A rewarded end was already announced, so closing after it stays silent. A video that is
        // closed without a successful end is announced as not rewarded.
        if (!std::exchange(rewarded_video_success_, false)) {
            announce_end(false);
        }
    }
}

void VideoUnit::on_preload(const VideoEvent& event) {
    if (!ads_.awaits(waterfall_, event, "rewarded video")) {
        return;
    }
    waterfall_.note_answer(event.success, ads_.now());
    // Comes before `load_soon`, whose new timer it would otherwise cancel.
    ads_.schedule.cancel_preload_timer(AdUnit::video);
    if (event.success) {
        pass_.stop();
    } else {
        load_soon();
    }
    ads_.frame.runtime.events.dispatch(RewardedVideoEvent{AdAction::preload, event.success});
}

void VideoUnit::note_end() {
    ads_.full_screen.end();
    ads_.full_screen.on_ios_ads_event(true);
    ads_.pacing.restart_interval();
    last_video_shown_time = ads_.frame.runtime.timeline.now();
}

void VideoUnit::announce_end(bool rewarded) {
    load_soon();
    // `show_video` hid the banner, so its timer is set here for the return.
    ads_.schedule.set_preload_timer(AdUnit::banner, BannerUnit::return_delay);
    ads_.frame.runtime.events.dispatch(RewardedVideoEvent{AdAction::playback_ended, rewarded});
}

}  // namespace fornelo
