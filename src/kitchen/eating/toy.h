#pragma once

#include "kitchen/game/bursts.h"
#include "kitchen/pizza/pizza.h"

namespace fornelo {

/// A toy on the laid table. A touch makes it hop or drive off the screen, or vanish.
class Toy {
public:
    /// Arms the placed toy. This object must not move afterwards.
    Toy(const Kitchen& kitchen, Bursts& bursts, const PlacedItem& placed);

    /// Puts it back as it was when it was armed, still and silent.
    void reset();

private:
    struct Gait;

    static const Gait* gait_of(const std::string& name);

    void on_toy_touch();
    void move_toy(const Gait& gait, bool first_leg);
    void vanish_toy();
    bool toy_is_off_screen() const;
    void play_moving_sound();

    const Kitchen& kitchen_;
    Bursts& bursts_;
    const ItemRecord& record_;
    Image& image_;

    const Vec2 original_position_ = image_.position();
    const Vec2 original_scale_{image_.x_scale, image_.y_scale};
    const double original_rotation_ = image_.rotation;  ///< Also the direction of every move.
    const double original_alpha_ = image_.alpha;

    TaskSlot listener_;
    TaskSlot toy_transition_;
    StartedSound sound_;
};

}  // namespace fornelo
