/*
 * Walks the banner hooks until one fills, then stays on it. A due timer or a caller enters through
 * show_banner(), which asks the current hook's adapter to load; the answer comes back as a
 * BannerEvent, and a failure moves the walk one hook on. When the pass runs out, a timer starts
 * the next attempt. A separate flag keeps the banner hidden across all of this.
 */
#include "lib_ads/units/banner_unit.h"

namespace fornelo {

using Operation = NetworkAdapter::Operation;

BannerUnit::BannerUnit(Mediation& mediation) : ads_(mediation) {
    // With keep set, a timer cannot bring back a banner that was deliberately hidden.
    ads_.schedule.due[AdUnit::banner].listen(*this, [this] { show_banner({.keep = true}); });
    ads_.frame.runtime.events.listen<BannerEvent>(
        *this, [this](const BannerEvent& event) { on_banner_event(event); });
}

bool BannerUnit::show_banner(Show how) {
    if (!ads_.schedule.ad_unit_enabled(AdUnit::banner) || ads_.options.banners_disabled) {
        ads_.log("show_banner() - banners disabled");
        return false;
    }
    if (!first_open_.has_passed(ads_.frame.mivora_settings.fo_delay_banner)) {
        return false;
    }
    // Only a show without keep lifts the hiding; one with keep leaves the flag as it was and stops
    // below if it is set.
    keep_banner_hidden = keep_banner_hidden && how.keep;
    if (keep_banner_hidden) {
        return false;
    }
    // Drawn before the serving check, so the frame can stand there while the first timer is still
    // running.
    show_banner_border();
    if (!ads_.schedule.can_serve(AdUnit::banner)) {
        return true;
    }
    // Position 0 means no hook has been chosen yet. Otherwise, without next, the current hook is
    // asked again.
    if ((how.next || waterfall_.position() == 0) && !pass_.advance()) {
        ads_.log("stop show banner loop at counter: {}", waterfall_.position());
        ads_.schedule.set_preload_timer(AdUnit::banner, ads_.options.loop_end_wait);
        return false;
    }
    walk_.take([this] { ask_current(); });
    return true;
}

void BannerUnit::ask_current() {
    if (!waterfall_.current()) {
        return;
    }
    const Hook hook = *waterfall_.current();
    // A hook that recently had no fill, or whose provider is not ready, is passed over without a
    // request.
    if (ads_.is_in_no_fill_pause(hook) || !ads_.providers.is_provider_ready(hook.p)) {
        show_next();
    } else if (auto* adapter = ads_.providers.able_to(hook.p, Operation::load_banner)) {
        adapter->load_banner(hook);
    }
}

void BannerUnit::show_next() {
    walk_.take([this] { show_banner({.next = true, .keep = true}); });
}

// Without keep, the banner stays hidden until a show without keep; with it, the next timer may
// bring it back.
void BannerUnit::hide_banner(Hide how) {
    keep_banner_hidden = keep_banner_hidden || !how.keep;
    // Loops over a copy, so a change to the hooks during an adapter call cannot invalidate the
    // iteration.
    for (const Hook& hook : std::vector(waterfall_.hooks)) {
        auto* destroyer = ads_.providers.able_to(hook.p, Operation::destroy_banner);
        // Where the adapter cannot destroy a banner, it is asked to hide it instead.
        if (how.destroy && destroyer) {
            destroyer->destroy_banner(hook);
        } else if (auto* adapter = ads_.providers.able_to(hook.p, Operation::hide_banner)) {
            adapter->hide_banner(hook);
        }
    }
    if (has_border() && how.destroy) {
        ads_.display.remove_border();
    } else if (has_border()) {
        ads_.display.hide_border();
    }
}

void BannerUnit::show_admob_banner(bool on) {
    if (on) {
        show_banner({});
    } else {
        hide_banner({});
    }
}

bool BannerUnit::has_border() const {
    return banner_border_enabled_ && !ads_.options.banners_disabled;
}

void BannerUnit::show_banner_border() {
    const Hook* first = waterfall_.at(1);
    if (first && has_border() && !keep_banner_hidden) {
        using Edge = AdDisplay::Edge;
        ads_.display.show_border(first->yAlign == "bottom" ? Edge::bottom : Edge::top);
    }
}

void BannerUnit::on_banner_event(const BannerEvent& event) {
    constexpr double first_preload_after_fill = 5;

    if (event.action != AdAction::show || waterfall_.empty()) {
        return;
    }
    waterfall_.note_answer(event.success, ads_.now());
    // Cancelled before moving on, since the next step may arm the timer for a new pass, which has
    // to survive.
    ads_.schedule.cancel_preload_timer(AdUnit::banner);
    if (!event.success) {
        show_next();
        return;
    }
    walk_.stop();
    pass_.stop();
    // Takes effect when the schedule is next opened: the first banner load then comes after 5
    // seconds.
    ads_.options.PRELOAD_AFTER_TIME[AdUnit::banner] = first_preload_after_fill;
}

}  // namespace fornelo
