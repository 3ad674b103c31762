/*
 * Shows the rate prompt when both switches are on, the stored choice still allows it and either
 * the one-time grant or the waiting period permits it. The presenter and the native alert both end
 * in on_rate_choice, whose stored answer the next call reads.
 */
#include "frame/rate_rule.h"

namespace fornelo {

bool RateRule::rateDialog(const Presenter& presenter) {
    // Before the switches are asked, so that the days count from the first finished game.
    database_.create();
    if (!showRateDialog || !settings_.rateDialog) {
        return false;
    }

    const RateAnswer answer = database_.getRateDialog();
    // Runs before the stored choice is checked, so the grant is used up even if that choice then
    // stops the prompt.
    const bool granted = grant_first_run();
    if (answer.choice != RateChoice::may_ask || !(granted || has_waited(answer.date))) {
        return false;
    }

    // The listener holds this object, so a presenter must not call it after the rule is gone.
    const auto listener = [this](int index) { on_rate_choice(index); };
    if (presenter) {
        presenter(listener);
    } else {
        runtime_.alerts.show(*this, {.title = settings_.rate_dialog_title,
                                     .message = settings_.rate_dialog_message,
                                     .buttons = {"Rate", "Remind me later"},
                                     .on_close = listener});
    }
    return true;
}

bool RateRule::grant_first_run() {
    const auto& delay = settings_.rate_after_first_run;
    const Seconds age = runtime_.clock.now() - session_.first_run;
    if (!delay || session_.first_day_rate == 1 || age <= *delay) {
        return false;
    }
    // Saved at once so that a restart does not grant it again.
    session_.first_day_rate = 1;
    session_.save();
    return true;
}

bool RateRule::has_waited(Seconds since) const {
    constexpr double seconds_a_day = 86400;
    // A setting of 3 days means 259200 seconds.
    return runtime_.clock.now() - since >= settings_.rate_after_days * seconds_a_day;
}

void RateRule::on_rate_choice(int index) {
    if (index == rate) {
        runtime_.device.open_url(settings_.ReviewURL);
        database_.setRateDialog({RateChoice::rated, runtime_.clock.now()});
    } else if (index == remind_me_later) {
        // The new date restarts the wait. With any other index the stored answer and its date stay
        // as they were.
        database_.setRateDialog({RateChoice::may_ask, runtime_.clock.now()});
    }
}

}  // namespace fornelo
