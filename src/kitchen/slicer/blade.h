#pragma once

#include <optional>

#include "kitchen/slicer/playfield.h"

namespace fornelo::game_slicer {

/// The finger as a knife: it leaves a fading trail, swishes when it is quick, and cuts.
class Blade : public Group {
public:
    Blade(Parent parent, Sounds& sounds, Playfield& playfield);

    /// Follows a touch, even one that began elsewhere.
    void on_swipe(const TouchEvent& touch);

    /// A whole swipe in one step.
    void slash(Vec2 from, Vec2 to);

    /// Ends the swipe under way.
    void lift();

private:
    void on_destroy() override;
    void move_to(Vec2 point);

    Sounds& sounds_;
    Playfield& playfield_;
    Group& trail_ = add<Group>();
    Group& trail_core_ = add<Group>();
    std::optional<Vec2> trail_point_;
    std::optional<Vec2> fast_cut_point_;
};

}  // namespace fornelo::game_slicer
