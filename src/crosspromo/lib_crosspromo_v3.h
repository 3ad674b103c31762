#pragma once

#include "crosspromo/more_games/games_store.h"
#include "crosspromo/more_games/more_games_button.h"
#include "toolkit/parental_gate.h"

namespace fornelo {

/// The menu's more-games button and the list that it opens. It outlives every menu.
class LibCrosspromoV3 {
public:
    LibCrosspromoV3(const Frame& frame, ParentalGate& parental_gate);

    /// The button places itself, and shows and hides itself by the setting `more_mivora_games`.
    MoreGamesButton& new_crosspromo_button(Group& parent);

    /// Opens the list, unless it is open.
    void new_crosspromo(Group& stage);

    /// Closes the list at once, if it is open.
    void destroy() { crosspromo_obj_.remove(); }

    /// The files of the icons that the stored list names.
    std::vector<std::string> stored_pictures() const { return store_.stored_pictures(); }

private:
    void prefetch();

    const Frame& frame_;
    ParentalGate& parental_gate_;
    const Logger log_ = frame_.logger("MORE MIVORA GAMES:");
    GamesStore store_{frame_, log_};
    Handle<DisplayObject> crosspromo_obj_;
};

}  // namespace fornelo
