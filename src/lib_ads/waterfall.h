#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json_fwd.h"
#include "lib_ads/hook.h"

namespace fornelo {

/// The hooks of one ad unit, and how far the walk through them has come. Positions count from 1.
///
/// A pass runs from some position round to the same one. A loop is the passes between two resets,
/// and the hooks' caps hold for one loop.
struct Waterfall {
    bool empty() const { return hooks.empty(); }

    /// Null where there is no hook. Any call to an adapter may replace the hooks, so hand over a
    /// copy and keep no pointer across it.
    Hook* at(int position);
    Hook* current() { return at(counter); }

    /// The position after the current one, and after the last the first.
    int next_position() const;

    /// Moves there. When no pass is under way, one begins.
    Hook& move_to(int position);

    /// The next position for units that have no skipped hooks; false, and no move, at the end of
    /// the pass.
    bool advance();

    /// Whether a step to this position would end the pass. So does each step among skipped hooks.
    bool ends_pass(int position) const { return position == starting_id || retrying_skipped; }

    /// Ends the pass, and gives the first skipped position if one is left.
    std::optional<int> end_pass();

    /// Sets the current hook aside for the end of the pass if its provider was the last one shown
    /// and it minds that.
    bool skip_same_provider();

    /// Notes a load's answer on the current hook, if there is one.
    void note_answer(bool success, Seconds now);

    /// Counts a show of the current hook, for its whole group, and leaves the position.
    void note_show();

    bool any_at_cap() const;
    void clear_displays();

    /// Begins a new loop. What the hooks have answered is kept.
    void reset_roadmap();

    /// For the debug log: the counter, the number of hooks and the first few of them.
    Json describe() const;

    std::vector<Hook> hooks;
    int counter = 0;                       ///< The current position, or 0.
    std::optional<int> starting_id;        ///< Where the pass under way began.
    std::optional<std::string> listen_to;  ///< The provider whose answer is awaited.
    std::optional<std::string> last_provider_shown;
    std::deque<int> skipped;
    bool retrying_skipped = false;
};

inline bool is_at_cap(const Hook& hook) {
    return hook.displayed >= hook.cap;
}

}  // namespace fornelo
