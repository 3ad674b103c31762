/*
 * Opens the popups and chains what comes after them. A finished game goes to the rate rule first,
 * and only if that declines is an interstitial asked for. A rate prompt taken on or an ad that
 * starts sets the block on notifications.
 */
#include "toolkit/lib_ui.h"

#include "toolkit/end_game_popup.h"
#include "toolkit/rate_dialog.h"

namespace fornelo {

Popup& LibUi::new_want_to_exit_popup(Group& parent, Question::Answer callback, ExitMode mode) {
    return parent.add<WantToExitPopup>(frame_, mode,
                                       [this, mode, callback = std::move(callback)](bool yes) {
                                           // Called before anything else starts, so the caller has
                                           // its answer ahead of an ad or rate prompt. After a no,
                                           // nothing more happens.
                                           callback(yes);
                                           if (yes && mode == ExitMode::finished) {
                                               on_game_finished();
                                           } else if (yes) {
                                               show_interstitial("minigame_exit");
                                           }
                                       });
}

Popup& LibUi::new_end_game_popup(Group& parent, Callback callback, Millis delay) {
    return parent.add<EndGamePopup>(frame_, lib_ads_, std::move(callback), delay);
}

Popup& LibUi::new_rate_dialog(Question::Answer callback) {
    rate_dialog.remove();
    rate_dialog = stage_.add<RateDialog>(frame_, std::move(callback));
    return *rate_dialog;
}

void LibUi::on_game_finished(Millis delay) {
    const bool graphic_mode = frame_.mivora_settings.rate_dialog_graphic_mode.is_true();
    // Outside the graphic mode the rule gets no presenter. The block follows at once on true, even
    // if the dialog still waits for its delay.
    if (frame_.utils.rate.rateDialog(graphic_mode ? rate_dialog_presenter(delay) : nullptr)) {
        notifications_init_blocked_.block();
    } else {
        show_interstitial("minigame_finished");
    }
}

void LibUi::show_interstitial(const std::string& hook_name) {
    if (lib_ads_.show_interstitial(hook_name)) {
        notifications_init_blocked_.block();
    }
}

RateRule::Presenter LibUi::rate_dialog_presenter(Millis delay) {
    return [this, delay](const std::function<void(int)>& on_rate_choice) {
        // The timer outlives this call, so it keeps its own copy of on_rate_choice. A later
        // request takes over the slot of one still waiting.
        rate_dialog_timer_ = frame_.runtime.timers.after(*this, delay, [this, on_rate_choice] {
            new_rate_dialog([on_rate_choice](bool yes) {
                // A no is passed on as a wish to be asked again, not as a refusal.
                on_rate_choice(yes ? RateRule::rate : RateRule::remind_me_later);
            });
        });
    };
}

}  // namespace fornelo
