#pragma once

#include "toolkit/popup.h"

namespace fornelo {

enum class ExitMode { quit, finished };

/// Asks whether to leave. Whoever opened it destroys it, as a rule on the answer.
class WantToExitPopup : public Question {
public:
    WantToExitPopup(Parent parent, const Frame& frame, ExitMode mode, const Answer& answer);

    void onBackButtonPressed() override { black->tap(); }
};

}  // namespace fornelo
