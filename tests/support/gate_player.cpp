/*
 * Finds the sum of the gate among the names of the objects on screen, and taps the digits of its
 * answer one by one through `press`.
 */
#include "support/gate_player.h"

#include <cstdio>

#include "toolkit/gate/gate_sum.h"

namespace fornelo::gate_player {

void press(TestEngine& game, const std::string& key) {
    game.tap("images/parental_gate/" + key + ".png");
}

void type_answer(TestEngine& game) {
    for (const Seen& seen : game.objects()) {
        GateSum sum{};
        if (std::sscanf(seen.name.c_str(), "%d + %d =", &sum.first, &sum.second) == 2) {
            for (const char digit : std::to_string(sum.answer())) {
                press(game, {digit});
            }
        }
    }
}

}  // namespace fornelo::gate_player
