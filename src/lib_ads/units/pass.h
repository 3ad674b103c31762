#pragma once

#include <deque>
#include <optional>
#include <string>

#include "lib_ads/waterfall.h"

namespace fornelo {

/// A unit's way through its waterfall. A pass runs from some position round to the same one. Hooks
/// that the same-provider rule sets aside wait for the end of the pass and are then tried, one a
/// step, before the pass counts as over.
///
/// The unit owns its pass; the waterfall keeps the hooks, their caps and answers, and which hook is
/// in play. A new record gives new hooks, and the pass sees that for itself: what it knew of the
/// old hooks is forgotten at its next call.
class Pass {
public:
    explicit Pass(Waterfall& waterfall) : waterfall_(waterfall) {}

    /// The position after the hook in play, and after the last the first.
    int next_position() const;

    /// Puts the hook at this position in play. When no pass is under way, one begins there.
    Hook& move_to(int position);

    /// The next position for units that have no skipped hooks; false, and no move, at the end of
    /// the pass.
    bool advance();

    /// Whether a step to this position would end the pass. So does each step among skipped hooks.
    bool ends_at(int position) const;

    /// Ends the pass, and gives the first skipped position if one is left.
    std::optional<int> end();

    /// Ends the pass where it stands: the hook in play has filled, or the unit starts afresh.
    void stop() { course().starting_id.reset(); }

    /// Leaves the hook in play, so that the next step begins a new pass from the top.
    void start_over();

    /// Sets the hook in play aside for the end of the pass if its provider was the last one shown
    /// and it minds that.
    bool skip_same_provider();

    /// Counts a show of the hook in play, and leaves it.
    void note_show();

    /// Begins a new loop. What the hooks have answered is kept.
    void reset_loop();

    /// Forgets every pass.
    void clear() { course() = {}; }

private:
    /// What the passes over one record's hooks have seen.
    struct Course {
        std::optional<int> starting_id;  ///< Where the pass under way began.
        std::optional<std::string> last_provider_shown;
        std::deque<int> skipped;
        bool retrying_skipped = false;
    };

    /// That of the waterfall's record: a new one starts with none.
    Course& course();
    const Course& course() const;

    Waterfall& waterfall_;
    int generation_ = 0;  ///< The waterfall's record that `course_` is of.
    Course course_;
};

}  // namespace fornelo
