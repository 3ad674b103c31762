#pragma once

#include "engine/display/snapshot.h"
#include "kitchen/game/bursts.h"
#include "kitchen/pizza/pizza.h"

namespace fornelo {

/// Lets the child eat: the pizza moves into a snapshot, and each touch erases a bite from that.
class EatModule {
public:
    EatModule(const Kitchen& kitchen, const Pizza& pizza, Bursts& bursts);

    /// Greets the child and makes the pizza edible; calls back when the greeting is over.
    void load(Callback callback);

    /// Ends the eating, if it has begun, and makes the pizza whole again.
    void bites_toBack();

private:
    void greet();
    void make_snapshot();
    void show_hints();
    void on_eat_touch(const TouchEvent& touch);
    void bite(Vec2 position);
    void eat_module_on_system_event(const SystemEvent& event);

    const Kitchen& kitchen_;
    const Pizza& pizza_;
    Bursts& bursts_;
    Logger log_ = kitchen_.frame.logger("EAT");
    Handle<Snapshot> eat_snapshot_;
    Handle<Group> bites_;
    Handle<Group> shadow_bites_;
};

}  // namespace fornelo
