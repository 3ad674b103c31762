#pragma once

#include <functional>

#include "frame/database.h"
#include "frame/session.h"

namespace fornelo {

/// Decides when the player is invited to rate the app, and keeps the answer.
class RateRule : private Owner {
public:
    /// The buttons of the prompt.
    static constexpr int rate = 1;
    static constexpr int remind_me_later = 2;

    /// Shows a prompt of its own, and later calls the listener with the chosen button.
    using Presenter = std::function<void(std::function<void(int index)> on_rate_choice)>;

    RateRule(Runtime& runtime, const Settings& settings, Session& session)
        : runtime_(runtime), settings_(settings), session_(session), database_(runtime) {}

    /// Shows the prompt when it is due, as a native alert unless a presenter is given.
    bool rateDialog(const Presenter& presenter = {});

    /// No prompt comes until this is set, which the menu does when it is left.
    bool showRateDialog = false;

private:
    bool grant_first_run();
    bool has_waited(Seconds since) const;
    void on_rate_choice(int index);

    Runtime& runtime_;
    const Settings& settings_;
    Session& session_;
    Database database_;
};

}  // namespace fornelo
