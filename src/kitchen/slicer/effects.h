#pragma once

#include "engine/display/group.h"
#include "engine/particles/emitter.h"
#include "kitchen/slicer/rules.h"

namespace fornelo::game_slicer {

/// The silent burst of a cut.
Emitter::Options cut_emitter(CutEffect effect);

/// Lets confetti fall from this height and sway, for as long as the layer lives.
void show_confetti(Group& layer, double top);

/// Shakes an object that it does not own, and always leaves it where it first stood.
class Shaker {
public:
    explicit Shaker(DisplayObject& target) : target_(target), home_(target.position()) {}

    void shake();
    void stop();

private:
    Handle<DisplayObject> target_;
    Vec2 home_;
    TaskSlot shake_;
};

}  // namespace fornelo::game_slicer
