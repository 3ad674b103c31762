#pragma once

#include "frame/notifications_init_block.h"
#include "toolkit/ads.h"
#include "toolkit/want_to_exit_popup.h"

namespace fornelo {

/// The popups that close a stretch of play, and what follows them: a rate prompt or an
/// interstitial.
class LibUi : private Owner {
public:
    /// It sets `notifications_init_blocked` when a finished game leads to the rate prompt or to an
    /// interstitial.
    LibUi(const Frame& frame, Group& stage, Ads& lib_ads,
          NotificationsInitBlock& notifications_init_blocked)
        : frame_(frame),
          stage_(stage),
          lib_ads_(lib_ads),
          notifications_init_blocked_(notifications_init_blocked) {}

    /// The caller destroys it. After a yes has been delivered, an interstitial is asked for, or in
    /// the mode `finished`, `on_game_finished` runs.
    Popup& new_want_to_exit_popup(Group& parent, Question::Answer callback,
                                  ExitMode mode = ExitMode::quit);

    /// Shows after the delay, and destroys itself after the callback.
    Popup& new_end_game_popup(Group& parent, Callback callback, Millis delay = 0);

    /// Opens on the stage, in place of one that is open.
    Popup& new_rate_dialog(Question::Answer callback = {});

    /// The rate prompt if it is due, else an interstitial. Only the rate dialog waits for the
    /// delay.
    void on_game_finished(Millis delay = 0);

    /// The open rate dialog, which gets the back key first.
    Handle<Popup> rate_dialog;

private:
    void show_interstitial(const std::string& hook_name);
    RateRule::Presenter rate_dialog_presenter(Millis delay);

    const Frame& frame_;
    Group& stage_;
    Ads& lib_ads_;
    NotificationsInitBlock& notifications_init_blocked_;
    TaskSlot rate_dialog_timer_;
};

}  // namespace fornelo
