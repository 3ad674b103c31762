/*
 * Loads a panel ahead by walking the waterfall's hooks, and tries to show it once one fills. A
 * preload request becomes a step on `walk_`; the step picks a hook through `pass_` and asks its
 * adapter, and the answer returns as a PanelEvent. A failed answer requests the next step, while a
 * fill leads to `show_panel`. `keep_panel_hidden` starts out true, so a fill alone doesn't bring
 * up the first panel.
 */
#include "lib_ads/units/panel_unit.h"

namespace fornelo {

using Operation = NetworkAdapter::Operation;

PanelUnit::PanelUnit(Mediation& mediation) : ads_(mediation) {
    ads_.schedule.due[AdUnit::panel].listen(*this, [this] { preload_panel(); });
    ads_.frame.runtime.events.listen<PanelEvent>(
        *this, [this](const PanelEvent& event) { on_panel_event(event); });
}

void PanelUnit::preload_panel(bool next) {
    walk_.take([this, next] { step(next); });
}

void PanelUnit::step(bool next) {
    if (!ads_.schedule.can_serve(AdUnit::panel) || waterfall_.empty()) {
        return;
    }
    // A plain retry stays on the hook in play; the pass moves on only for `next`, or when position
    // 0 means that no hook is in play.
    if ((next || waterfall_.position() == 0) && !pass_.advance()) {
        ads_.log("stop load panel loop at counter: {}", waterfall_.position());
        return;
    }
    const Hook hook = *waterfall_.current();
    if (ads_.is_in_no_fill_pause(hook) || !ads_.providers.is_provider_ready(hook.p)) {
        preload_panel(true);
    } else if (auto* adapter = ads_.providers.able_to(hook.p, Operation::load_panel)) {
        adapter->load_panel(hook);
    }
}

bool PanelUnit::show_panel(Show how) {
    // `hide` sets the flag, `keep` preserves it and neither clears it: after `hide_panel({})` a
    // fill's `{.keep = true}` still returns false, while `show_panel({})` lifts the hiding.
    keep_panel_hidden = how.hide || (keep_panel_hidden && how.keep);
    // While the panel is hidden, the `||` stops early and the one-time disable stays unspent.
    if (keep_panel_hidden || std::exchange(panel_disabled_on_next_show, false)) {
        return false;
    }
    if (!ads_.schedule.can_serve(AdUnit::panel)) {
        return true;
    }
    if (NetworkAdapter* adapter = ready_adapter()) {
        adapter->show_panel(Hook(*waterfall_.current()));
    } else {
        preload_panel(true);
    }
    return true;
}

/// The adapter that can show the current hook's panel now, or null.
NetworkAdapter* PanelUnit::ready_adapter() {
    const Hook* hook = waterfall_.current();
    const bool loaded = hook && hook->success && ads_.providers.is_provider_ready(hook->p);
    return loaded ? ads_.providers.able_to(hook->p, Operation::show_panel) : nullptr;
}

void PanelUnit::hide_panel(Hide how) {
    keep_panel_hidden = keep_panel_hidden || !how.keep;
    // Loops over a copy, because an adapter call may replace `hooks` and invalidate the iterators.
    for (const Hook& hook : std::vector(waterfall_.hooks)) {
        if (auto* adapter = ads_.providers.able_to(hook.p, Operation::hide_panel)) {
            adapter->hide_panel(hook);
        }
    }
}

void PanelUnit::on_panel_event(const PanelEvent& event) {
    if (event.action != AdAction::preload || !waterfall_.current()) {
        return;
    }
    waterfall_.note_answer(event.success, ads_.now());
    if (!event.success) {
        preload_panel(true);
        return;
    }
    walk_.stop();
    // A fill that can't be shown leaves the pass running, or such hooks would be loaded for ever.
    if (ready_adapter()) {
        ads_.log("reset panel preload counter");
        pass_.stop();
    }
    show_panel({.keep = true});
}

}  // namespace fornelo
