#pragma once

#include "lib_ads/mediation.h"
#include "lib_ads/units/pass.h"
#include "lib_ads/units/walk.h"

namespace fornelo {

/// Decides which interstitial is loaded next, and owns all that the walk keeps: its pass, the house
/// ads' turns and the backfill pass.
///
/// A house ad at position k gets its turn after k - 1 network ads of a loop, and is passed over at
/// any other time. When a pass finds nothing and no hook is at its cap, one backfill pass follows,
/// in which house ads may fill wherever they stand.
class InterstitialWalk {
public:
    explicit InterstitialWalk(Mediation& mediation) : ads_(mediation) {}

    /// Walks on to the next hook that may be asked, and asks it.
    void preload_interstitial();

    void on_preload(const AdReport& answer);
    void on_displayed(const AdReport& event);

    /// Counts a show of the loaded hook, which leaves it.
    void note_show() { pass_.note_show(); }

    /// At every start of the library the house ads' turns count from the first again.
    void reset_house_turns() { xp_position_counter_ = 0; }

    /// Outside the counted mode house ads are hooks like any other, and `fpe` applies.
    void set_xp_counted_mode(bool on) { xp_counted_mode_ = on; }
    bool get_xp_counted_mode() const { return xp_counted_mode_; }

private:
    bool counts_turns() const { return xp_counted_mode_ && !xp_backfill_mode_; }
    std::optional<int> house_turn();
    void step(bool pass_is_over);
    void visit(int position, bool is_house_turn);
    bool may_ask(const Hook& hook, bool is_house_turn);
    void ask(const Hook& hook);
    void give_up_house_turn();
    void backfill_or_end_loop();
    void disable_xp_backfill_mode();

    Mediation& ads_;
    Waterfall& waterfall_ = ads_.road_map[AdUnit::interstitial];
    Pass pass_{waterfall_};  // After the waterfall that it walks.
    Walk walk_;
    /// The places in this loop that network ads, or house ads that could not show, have taken.
    int xp_position_counter_ = 0;
    bool xp_counted_mode_ = true;
    bool xp_backfill_mode_ = false;
};

}  // namespace fornelo
