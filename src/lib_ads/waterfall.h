#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/json_fwd.h"
#include "lib_ads/hook.h"

namespace fornelo {

/// The hooks of one ad unit, what they have answered and how often they were shown in this loop,
/// and the hook in play: the one asked last, which stays loaded after a fill until it is shown.
/// Positions count from 1. Where to go next is the business of the unit's walk, its `Pass`. A loop
/// is the passes between two resets, and the hooks' caps hold for one loop.
class Waterfall {
public:
    Waterfall() = default;
    explicit Waterfall(std::vector<Hook> hooks) : hooks(std::move(hooks)) {}

    bool empty() const { return hooks.empty(); }

    /// A new record's hooks, of which none is in play. Every pass over the old ones is over.
    void replace(std::vector<Hook> new_hooks);

    /// Counts the records whose hooks this waterfall has held, so that a pass knows its own.
    int generation() const { return generation_; }

    /// Null where there is no hook. Any call to an adapter may replace the hooks, so hand over a
    /// copy and keep no pointer across it.
    Hook* at(int position);
    Hook* current() { return at(counter); }

    /// The position of the hook in play, or 0.
    int position() const { return counter; }

    /// Puts the hook at this position in play.
    Hook& put_in_play(int position);

    /// No hook is in play any more.
    void leave() { counter = 0; }

    /// The next answer that counts is this provider's.
    void await(const std::string& provider) { listen_to = provider; }
    const std::optional<std::string>& awaited() const { return listen_to; }

    /// Notes a load's answer on the hook in play, if there is one.
    void note_answer(bool success, Seconds now);

    /// Counts a show of the hook in play, for its whole group, and leaves it.
    void count_show();

    bool any_at_cap() const;
    void clear_displays();

    /// Begins a new loop: the shows are forgotten and no hook is in play. What the hooks have
    /// answered is kept.
    void reset_roadmap();

    /// For the debug log: the counter, the number of hooks and the first few of them.
    Json describe() const;

    std::vector<Hook> hooks;

private:
    int counter = 0;
    std::optional<std::string> listen_to;
    int generation_ = 0;
};

inline bool is_at_cap(const Hook& hook) {
    return hook.displayed >= hook.cap;
}

}  // namespace fornelo
