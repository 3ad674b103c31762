#include "native/stand_in/stand_in.h"

namespace fornelo {

Task StandIn::answer_later(const Owner& caller, Callback answer, Millis delay) {
    return runtime_.timers.after(caller, delay, [self = lifetime(), answer = std::move(answer)] {
        if (self.alive()) {
            answer();
        }
    });
}

}  // namespace fornelo
