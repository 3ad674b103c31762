#pragma once

#include "toolkit/ads.h"
#include "toolkit/popup.h"

namespace fornelo {

/// The cup after a won mini-game. When an interstitial is due, OK waits until that has closed.
/// It destroys itself after OK.
class EndGamePopup : public Popup {
public:
    EndGamePopup(Parent parent, const Frame& frame, Ads& lib_ads, Callback callback, Millis delay);

    /// Presses OK, even while that is hidden.
    void onBackButtonPressed() override;

private:
    void create();
    void cover_title_area();
    void wait_for_interstitial();
    void show_game_over_buttons();
    void finish();

    Ads& lib_ads_;
    Callback callback_;
    Handle<PopupButton> button_;
    TaskSlot give_up_waiting_;
};

}  // namespace fornelo
