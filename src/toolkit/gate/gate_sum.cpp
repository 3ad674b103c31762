/*
 * Draws the two numbers of a sum; a mode other than "easy", even an empty one, gives the hard
 * kind.
 */
#include "toolkit/gate/gate_sum.h"

namespace fornelo {
namespace {

int draw_easy(Random& random) {
    return random.between(3, 9);
}

int draw_hard(Random& random) {
    constexpr int lowest = 21;
    constexpr int highest = 49;
    int number = random.between(lowest, highest);
    // From 30 the draw may land on 40, which is no harder.
    while (number % 10 == 0) {
        // Adds at least 1, so the loop moves on: 30 may become 40, and 40 then ends between 41 and
        // 49.
        number += random.between(1, highest - number);
    }
    return number;
}

}  // namespace

GateSum GateSum::draw(Random& random, std::string_view mode) {
    if (mode == "easy") {
        // The same number may come twice here, as in 4 + 4.
        return {draw_easy(random), draw_easy(random)};
    }
    GateSum sum{draw_hard(random), draw_hard(random)};
    while (sum.second == sum.first) {
        sum.second = draw_hard(random);
    }
    return sum;
}

}  // namespace fornelo
