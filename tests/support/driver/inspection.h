#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace fornelo {

/// A leaf of the display tree, as someone who looks at the screen would describe it.
struct Seen {
    std::string kind;  ///< "image", "text", "rect", "circle" or "line".
    std::string name;  ///< An image's file, or a text's text.
    std::optional<int> frame;
    Box box;
    double alpha;  ///< With its parents'.
    DisplayObject* object;

    Vec2 centre() const { return box.centre(); }
};

/// Every leaf below a group that is not hidden, bottom first. Particles are left out.
std::vector<Seen> leaves_of(const Group& group);

/// How many of each thing are alive.
struct Stats {
    std::size_t objects = 0;
    std::size_t timers = 0;
    std::size_t tweens = 0;
    std::size_t listeners = 0;
    std::size_t bodies = 0;
    std::size_t texture_bytes = 0;

    bool operator==(const Stats&) const = default;
};

Stats stats_of(const Engine& engine);
std::ostream& operator<<(std::ostream& stream, const Stats& stats);

}  // namespace fornelo
