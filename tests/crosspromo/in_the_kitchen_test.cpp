#include <fstream>
#include <set>

#include "frame/ad_events.h"
#include "promotion_test.h"
#include "support/kitchen_player.h"
#include "support/server/made_up_games.h"

namespace fornelo {
namespace {

using kitchen_player::enter_kitchen;
using kitchen_player::leave;
using kitchen_player::next;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct PromotionInTheKitchen : PromotionTest {
    /// The icon that shows, whichever game's turn it is.
    std::optional<Seen> icon() const {
        for (const MadeUpGame& made_up : made_up_games) {
            if (const auto file = fmt::format("{}_icon.png", made_up.id); game->shows(file)) {
                return game->find(file);
            }
        }
        return std::nullopt;
    }

    void expect_icon_beside(std::string_view button, double distance) {
        ASSERT_TRUE(icon());
        const Vec2 way = icon()->centre() - game->find(button).centre();
        EXPECT_NEAR(way.x, distance, 0.01);
        EXPECT_NEAR(way.y, 0, 0.01);
    }

    void enter_and_wait_for_icon() {
        enter_kitchen(*game);
        ASSERT_TRUE(game->wait_until([&] { return icon().has_value(); }));
        game->wait(500);
    }

    /// Stays longer than the least time between two ads, and goes back to the menu.
    void visit_kitchen() {
        enter_kitchen(*game);
        game->wait(65'000);
        leave(*game);
    }

    bool house_ad_shows() const { return game->shows("xpcache/ad_action.png"); }
};

TEST_F(PromotionInTheKitchen, TheIconKeepsOutOfTheWayAndMovesUpAtTheTable) {
    launch();
    enter_and_wait_for_icon();
    expect_icon_beside("button_home.png", 60);

    next(*game);
    game->tap("navigator_1.png");
    EXPECT_FALSE(icon()) << "over the items menu";
    game->tap("menu_close_11.png");
    EXPECT_TRUE(icon());

    next(*game);
    game->tap("button_next_11.png");
    EXPECT_FALSE(game->wait_until([&] { return icon().has_value(); }, 14'000)) << "in the oven";
    game->wait(2000);
    expect_icon_beside("button_home.png", 60);

    next(*game);
    expect_icon_beside("button_home_11.png", -60);
    for (const char* mini_game : {"button_pizza-slicer_11.png", "button_minigame_11.png"}) {
        SCOPED_TRACE(mini_game);
        game->tap(mini_game);
        game->wait(3000);
        EXPECT_FALSE(icon());
        game->back();
        game->wait(500);
        if (game->shows("button_ok.png")) {
            game->tap("button_ok.png");
        }
        game->wait(3000);
        expect_icon_beside("button_home_11.png", -60);
    }
}

TEST_F(PromotionInTheKitchen, TheCarouselTakesTheBackKeyAndTheNextVisitGoesOnWithTheNextGame) {
    launch();
    enter_and_wait_for_icon();
    game->tap(icon()->centre());
    game->wait(600);
    EXPECT_TRUE(game->shows("cross_icon/xp_cancel.png"));
    game->back();
    game->wait(600);
    EXPECT_FALSE(game->shows("cross_icon/xp_cancel.png") || game->shows("button_ok.png"));

    const std::string last = icon().value().name;
    leave(*game);
    EXPECT_FALSE(icon());
    enter_kitchen(*game);
    EXPECT_NE(icon().value().name, last);
    EXPECT_THAT(requests("/mivora_igxp.php"), SizeIs(1));
}

TEST_F(PromotionInTheKitchen, AHouseAdTakesItsTurnBetweenTheNetworksAds) {
    launch({{"parental_gate", true}}, {.device = android_device(33)});
    std::vector<std::string> providers;
    game->engine.events.listen<InterstitialEvent>(*game, [&](const InterstitialEvent& event) {
        if (event.action == AdAction::displayed) {
            providers.push_back(event.provider);
        }
    });

    visit_kitchen();
    EXPECT_FALSE(house_ad_shows());
    game->wait(3000);

    visit_kitchen();
    ASSERT_TRUE(house_ad_shows());
    game->tap("menu/button_start.png");
    game->wait(1000);
    EXPECT_EQ(game->scene(), "menu") << "the ad lets no touch through";
    game->tap("xpcache/ad_action.png");
    game->wait(500);
    EXPECT_TRUE(opened_urls().empty());
    pass_gate();
    EXPECT_THAT(opened_urls(), ElementsAre(made_up_games[0].store_url()));
    EXPECT_FALSE(house_ad_shows());
    EXPECT_THAT(requests("&cn=displayed&rid=1"), SizeIs(1));
    EXPECT_THAT(requests("&cn=clicked&rid=1"), SizeIs(1));

    visit_kitchen();
    EXPECT_THAT(providers, ElementsAre("ironsource", "mivora", "ironsource"));
}

TEST_F(PromotionInTheKitchen, AStartRemovesThePicturesThatNoStoredListNamesAndNothingElse) {
    namespace fs = std::filesystem;
    const auto pictures = [this] {
        // Writes and removals are done behind the game.
        game->engine.files.flush();
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(documents.path())) {
            if (entry.path().extension() == ".png") {
                names.insert(entry.path().filename());
            }
        }
        return names;
    };
    launch();
    enter_and_wait_for_icon();
    const std::set<std::string> listed = pictures();
    ASSERT_THAT(listed, Not(IsEmpty()));
    for (const char* name : {"replaced_icon-hd.png", "replaced.txt"}) {
        std::ofstream(documents.path() / name) << "left from an older list";
    }

    launch();
    EXPECT_EQ(pictures(), listed);
    EXPECT_TRUE(fs::exists(documents.path() / "replaced.txt"));
}

}  // namespace
}  // namespace fornelo
