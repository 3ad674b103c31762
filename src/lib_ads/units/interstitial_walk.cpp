/*
 * Chooses which interstitial hook to ask next and reacts to the answers. Each step takes a house
 * ad whose turn has come, or else the next place in the pass, and either asks that hook or steps
 * on. A failed answer starts another step, and a filled one stops the pass. When a pass is
 * exhausted, a backfill pass or a timed restart follows.
 */
#include "lib_ads/units/interstitial_walk.h"

namespace fornelo {

using Operation = NetworkAdapter::Operation;

void InterstitialWalk::preload_interstitial() {
    walk_.take([this] { step(false); });
}

// Example: with a house ad at position 3, two displayed network ads bring the counter to 2, so
// position 3 is looked up and has its turn. After one ad, position 2 is looked up and gives no
// turn.
std::optional<int> InterstitialWalk::house_turn() {
    const int position = xp_position_counter_ + 1;
    const Hook* hook = waterfall_.at(position);
    if (!counts_turns() || !hook || hook->p != house_ads_provider) {
        return std::nullopt;
    }
    ads_.log("WARNING: found xp position at: {}", position);
    return position;
}

void InterstitialWalk::step(bool pass_is_over) {
    if (ads_.interstitials_disabled() || !ads_.schedule.can_serve(AdUnit::interstitial) ||
        waterfall_.empty()) {
        return;
    }
    const std::optional<int> turn = house_turn();
    // A house ad's turn goes before the pass's own order.
    const int position = turn.value_or(pass_.next_position());
    if (!pass_is_over && !pass_.ends_at(position)) {
        visit(position, turn.has_value());
    } else if (const auto skipped = pass_.end()) {
        ads_.log("Trying skipped hook: {}", *skipped);
        visit(*skipped, turn.has_value());
    } else {
        backfill_or_end_loop();
    }
}

void InterstitialWalk::visit(int position, bool is_house_turn) {
    const Hook hook = pass_.move_to(position);
    if (may_ask(hook, is_house_turn)) {
        ask(hook);
        return;
    }
    // A house ad that is passed over and keeps its turn would be chosen by every further step.
    const bool is_stuck = is_house_turn && position == xp_position_counter_ + 1;
    // If a house ad at 3 was capped, the counter has moved from 2 to 3 and the walk goes on
    // normally. If its provider was not ready, the counter is still 2, and the next step must
    // treat the pass as over or it would choose position 3 again.
    walk_.take([this, is_stuck] { step(is_stuck); });
}

bool InterstitialWalk::may_ask(const Hook& hook, bool is_house_turn) {
    if (!ads_.providers.is_provider_ready(hook.p)) {
        return false;
    }
    const bool takes_turns = counts_turns() && hook.p == house_ads_provider;
    if (takes_turns && !is_house_turn) {
        ads_.log("WARNING: skip xp ad on non xp position");
        return false;
    }
    if (is_at_cap(hook)) {
        ads_.log("skipping interstitial due to reached CAP for provider: {}", hook.p);
        // A capped house ad loses its turn, so the network ads behind it can be reached.
        if (takes_turns) {
            give_up_house_turn();
        }
        return false;
    }
    if (ads_.is_in_no_fill_pause(hook)) {
        ads_.log("skipping interstitial due to recent no fill: {}", hook.p);
        return false;
    }
    if (!xp_counted_mode_ && pass_.skip_same_provider()) {
        ads_.log("skipping interstitial due to same last shown provider: {}", hook.p);
        return false;
    }
    return true;
}

void InterstitialWalk::ask(const Hook& hook) {
    const bool is_video = hook.ty == HookType::interstitial_video;
    NetworkAdapter* adapter = ads_.providers.able_to(
        hook.p, is_video ? Operation::load_video : Operation::load_interstitial);
    if (!adapter) {
        return;
    }
    // Noted before the request, because on_preload() drops answers that are not awaited and one
    // may arrive during the call.
    waterfall_.await(hook.p);
    if (is_video) {
        adapter->load_video(hook);
    } else {
        adapter->load_interstitial(hook);
    }
}

/// The next pass starts from the top, one place further on.
void InterstitialWalk::give_up_house_turn() {
    ++xp_position_counter_;
    pass_.start_over();
}

void InterstitialWalk::backfill_or_end_loop() {
    constexpr double wait_after_caps = 1;

    const bool capped = waterfall_.any_at_cap();
    // An uncapped pass without a fill gets one backfill pass. If that finds nothing either, the
    // loop ends and waits loop_end_wait; with a hook at its cap, backfill is skipped and the wait
    // is 1 second.
    if (!capped && !xp_backfill_mode_) {
        ads_.log("WARNING: enabling xp backfill mode");
        xp_backfill_mode_ = true;
        pass_.start_over();
        preload_interstitial();
        return;
    }
    ads_.log("WARNING: reset interstitial road map");
    pass_.reset_loop();
    disable_xp_backfill_mode();
    ads_.schedule.set_preload_timer(AdUnit::interstitial,
                                    capped ? wait_after_caps : ads_.options.loop_end_wait);
}

// Starts a new loop: display counts are cleared and the house ads' turns count from the first
// again.
void InterstitialWalk::disable_xp_backfill_mode() {
    waterfall_.clear_displays();
    xp_position_counter_ = 0;
    xp_backfill_mode_ = false;
}

void InterstitialWalk::on_preload(const AdReport& answer) {
    if (!ads_.awaits(waterfall_, answer, "interstitial")) {
        return;
    }
    waterfall_.note_answer(answer.success, ads_.now());
    ads_.schedule.cancel_preload_timer(AdUnit::interstitial);

    const bool is_house_ad = answer.provider == house_ads_provider;
    if (!answer.success) {
        // The turn is given up before walking on, or the same failed house ad would be chosen
        // again at once.
        if (counts_turns() && is_house_ad) {
            give_up_house_turn();
        }
        preload_interstitial();
        return;
    }
    // A network fill ends backfill and brings the turns back; a house ad's fill leaves backfill
    // on.
    if (xp_counted_mode_ && xp_backfill_mode_ && !is_house_ad) {
        disable_xp_backfill_mode();
    }
    pass_.stop();
}

// Turns advance when a network ad is displayed, not when it loads, so an ad that is loaded but not
// shown does not bring a house ad closer.
void InterstitialWalk::on_displayed(const AdReport& event) {
    if (counts_turns() && event.provider != house_ads_provider) {
        ++xp_position_counter_;
    }
}

}  // namespace fornelo
