/*
 * Links the button and the view of more games through one store: the button's appearance starts a
 * prefetch there, and the view that a tap opens is given the same store.
 */
#include "crosspromo/lib_crosspromo_v3.h"

#include "crosspromo/more_games/more_games_view.h"
#include "engine/engine.h"

namespace fornelo {

LibCrosspromoV3::LibCrosspromoV3(const Frame& frame, ParentalGate& parental_gate)
    : frame_(frame), parental_gate_(parental_gate) {}

MoreGamesButton& LibCrosspromoV3::new_crosspromo_button(Group& parent) {
    // The view goes on the stage and not into the button's parent.
    Group& stage = parent.engine().stage;
    MoreGamesButton::Actions actions{.on_appear = [this] { prefetch(); },
                                     .on_open = [this, &stage] { new_crosspromo(stage); }};
    return parent.add<MoreGamesButton>(frame_, log_, std::move(actions));
}

void LibCrosspromoV3::new_crosspromo(Group& stage) {
    // The handle keeps a second view from opening over the first.
    if (!crosspromo_obj_) {
        crosspromo_obj_ = stage.add<MoreGamesView>(frame_, parental_gate_, log_, store_);
    }
}

void LibCrosspromoV3::prefetch() {
    // An open list has asked already, and needs the icons too.
    if (!crosspromo_obj_) {
        store_.prefetch();
    }
}

}  // namespace fornelo
