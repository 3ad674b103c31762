#pragma once

#include "crosspromo/full_screen_view.h"
#include "crosspromo/more_games/games_store.h"
#include "crosspromo/more_games/grid.h"
#include "engine/widgets/scroll_view.h"
#include "toolkit/parental_gate.h"

namespace fornelo {

/// The open more-games list: a scrolling grid of games under a header. It waits ten seconds for the
/// server's list and icons, and then shows those of the resources.
class MoreGamesView : public FullScreenView {
public:
    MoreGamesView(Parent parent, const Frame& frame, ParentalGate& parental_gate, Logger log,
                  GamesStore& store);

private:
    void add_background();
    void add_scroll_view();
    void add_header();
    void generate();
    void check_download();
    void create_cross_slider(const GamesList& list, Directory directory);
    void add_game(const ListedGame& game, Vec2 position, Directory directory);
    bool touch(const TouchEvent& event, Group& tile, const ListedGame& game);
    void offer_store(const ListedGame& game);

    ParentalGate& parental_gate_;
    GamesStore& store_;
    const Box screen_ = frame().layout.visible;
    const double notch_ = frame().runtime.screen.insets().top;  ///< Content units.
    const Grid grid_{frame().layout};
    ScrollView* icons_menu_ = nullptr;
    Handle<DisplayObject> loading_image_;
    int current_check_ = 0;
    TaskSlot download_check_timer_;
};

}  // namespace fornelo
