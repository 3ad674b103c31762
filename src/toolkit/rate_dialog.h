#pragma once

#include "toolkit/popup.h"

namespace fornelo {

/// A rate prompt without words: five stars on an arc. It destroys itself after the answer.
class RateDialog : public Question {
public:
    RateDialog(Parent parent, const Frame& frame, Answer callback);

    void onBackButtonPressed() override { cancel_button->tap(); }

private:
    void destroy_rate_dialog(bool result);

    Answer callback_;
};

}  // namespace fornelo
