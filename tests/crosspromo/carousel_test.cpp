/*
 * Opens the carousel of other games from its icon and checks how pages turn, how the store is
 * reached, how it closes and how it copes with odd pictures. open_with() serves a list, runs the
 * game until the wanted icon is up and taps it. tap() and drag() then act on the carousel, wait
 * for it to rest and return the game in the centre. Views and store visits are read from the
 * server's requests and the opened addresses.
 */
#include "icon_fixture.h"
#include "support/server/hostile_pictures.h"
#include "support/server/huge_pictures.h"

namespace fornelo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

// Fixed points of the 320 by 480 design, because the arrows' places are tapped with a single game
// too, when there are no arrows to look up.
constexpr Vec2 left_arrow{20, 240};
constexpr Vec2 right_arrow{300, 240};
constexpr Vec2 download_button{160, 470};
// Frames that a drag lasts. 40 units in 4 frames are a swipe; in 30 frames 100 units snap back,
// while 220 turn the page by distance.
constexpr int quickly = 4;
constexpr int slowly = 30;

class CrosspromoCarousel : public IconFixture {
protected:
    void open_with(const Json& list, const std::string& first = "cupcake",
                   const Json& config = Json::object()) {
        serve(list);
        run(config);
        // The icons take turns, so the game to open at is chosen by waiting for its icon. A failed
        // ASSERT leaves only this helper, not the test.
        ASSERT_TRUE(game->wait_until([&] { return icon() == first; }));
        game->wait(300);
        tap(Screen::centre);
    }

    // Empty when no portrait stands in the centre, as after closing.
    std::string page() const { return centred("portrait"); }

    /// Each gives the page at which the carousel comes to rest.
    std::string tap(Vec2 point) {
        game->tap(point);
        game->wait(600);
        return page();
    }
    std::string drag(Vec2 way, int frames) {
        // Centres the path on the screen: a way of -220 goes from 270 to 50. It starts at 150,
        // above the arrows at 240.
        const Vec2 from{160 - way.x / 2, 150};
        game->drag(from, from + way, frames);
        game->wait(600);
        return page();
    }
};

class CarouselOf : public CrosspromoCarousel, public testing::WithParamInterface<std::size_t> {};

TEST_P(CarouselOf, ArrowsSwipesAndDragsGoRoundBothWays) {
    const std::size_t count = GetParam();
    open_with(list_of(count));
    EXPECT_THAT(game->all("cross_icon/xp_arrow.png"), SizeIs(count > 1 ? 2 : 0));
    EXPECT_THAT(game->all("cross_icon/xp_spot_empty.png"), SizeIs(count > 1 ? count : 0));

    std::size_t at = 0;
    std::size_t turns = 0;
    for (const bool forwards : {true, false}) {
        const double way = forwards ? -1 : 1;
        const auto next = [&] {
            // Adding count - 1 steps back without going below zero: 0 of 5 becomes 4.
            at = (at + (forwards ? 1 : count - 1)) % count;
            ++turns;
            return made_up_games[at].id;
        };
        for (std::size_t lap = 0; lap < count; ++lap) {
            // next() changes only the expected state, so the order in which the two arguments are
            // evaluated does not matter.
            EXPECT_EQ(tap(forwards ? right_arrow : left_arrow), next());
            EXPECT_EQ(drag({40 * way, 10}, quickly), next());
            EXPECT_EQ(drag({220 * way, 0}, slowly), next());
        }
    }
    // The opening page and each turn count as views, 31 for five games; a single game is viewed
    // once however often it is dragged.
    EXPECT_THAT(requests("/viewed/"), SizeIs(count > 1 ? 1 + turns : 1));
}

// With two games the next and the previous page are the same game.
INSTANTIATE_TEST_SUITE_P(Games, CarouselOf, testing::Values(1, 2, 5));

TEST_F(CrosspromoCarousel, OpensAtTheTappedGameAndSnapsBackFromWhatIsNoSwipe) {
    open_with(list_of(5), "burger");
    // Burger is the third of five, so its spot is the middle one.
    EXPECT_EQ(game->find("cross_icon/xp_spot_full.png").centre().x, Screen::centre.x);
    // Too slow for its length, then too short, then too steep.
    EXPECT_EQ(drag({-100, 0}, slowly), "burger");
    EXPECT_EQ(drag({-12, 0}, quickly), "burger");
    EXPECT_EQ(drag({-40, 60}, quickly), "burger");

    // A finger that catches the page early in an arrow's move keeps it, and frees the arrows.
    game->tap(right_arrow);
    game->wait(100);
    EXPECT_EQ(tap({160, 150}), "burger");
    // The turn that was caught did not count as a view.
    EXPECT_THAT(requests("/viewed/"), ElementsAre(EndsWith("burger")));
    EXPECT_EQ(tap(left_arrow), "ice_cream");
}

TEST_F(CrosspromoCarousel, TheStoreLiesBehindTheGate) {
    open_with(list_of(2), "cupcake", {{"parental_gate", true}});
    tap(download_button);
    // Closes only the gate: the arrow below still finds the carousel open.
    game->back();
    game->wait(2000);
    EXPECT_THAT(opened_urls(), IsEmpty());

    EXPECT_EQ(tap(right_arrow), "ice_cream");
    tap(download_button);
    pass_gate();
    EXPECT_THAT(opened_urls(), ElementsAre("https://store.example/com.mivora.ice_cream"));
    EXPECT_TRUE(game->frame.overlays.KEY_EVENT_BLOCKED());
}

TEST_F(CrosspromoCarousel, WhatIsHeldWhenAnAlertOpensIsNotPressed) {
    open_with(list_of(5));
    const Vec2 close = game->find("cross_icon/xp_cancel.png").centre();
    for (const Vec2 point : {right_arrow, download_button, close}) {
        game->down(point);
        // The alert comes between press and release, so the release must not complete the press.
        game->engine.alerts.show(*game, {.title = "Hello"});
        game->up(point);
        game->engine.alerts.answer(1);
        game->wait(600);
        EXPECT_EQ(page(), "cupcake");
    }
    EXPECT_THAT(opened_urls(), IsEmpty());
    EXPECT_FALSE(game->shows("images/parental_gate/bg.png"));
}

TEST_F(CrosspromoCarousel, HoldsTheIconUntilItClosesAndLeavesNothingBehind) {
    open_with(list_of(5));
    game->wait(20'000);
    EXPECT_EQ(icon(), "cupcake");
    EXPECT_EQ(tap(game->find("cross_icon/xp_cancel.png").centre()), "");
    game->wait(100);
    EXPECT_EQ(icon(), "ice_cream");
    const Stats before = game->stats();

    game->tap(Screen::centre);
    ASSERT_TRUE(game->wait_until([&] { return page() == "ice_cream"; }));
    game->back();
    // Comes while the carousel is closing and must change nothing.
    game->back();
    game->wait(600);
    EXPECT_EQ(icon(), "burger");
    EXPECT_FALSE(game->frame.overlays.KEY_EVENT_BLOCKED());
    EXPECT_EQ(game->stats(), before);
}

TEST_F(CrosspromoCarousel, ManyHugePostersStayWithinTwelveScreens) {
    // Four bytes a pixel, 44,236,800 bytes together.
    constexpr std::size_t twelve_screens = 12 * 720 * 1280 * 4;
    constexpr int games = 12;
    const Json list = huge_poster_list(server, games);
    open_with(list);
    std::size_t most = 0;
    for (int turn = 0; turn < games; ++turn) {
        tap(right_arrow);
        game->draw_frame();
        most = std::max(most, game->stats().texture_bytes);
    }
    EXPECT_LE(most, twelve_screens);
    EXPECT_EQ(page(), "cupcake");
}

TEST_F(CrosspromoCarousel, APosterIsMeasuredByItsDecoderBeforeItIsKept) {
    const std::string hidden = hidden_frame_jpeg(20000, 20000);
    server.route("/hidden/*", {.body = hidden, .content_type = "image/jpeg"});
    Json list = list_of(2);
    // Both sizes lead to the same file, whichever the game picks.
    for (const char* key : {"image", "image_hd"}) {
        list["assets_data"][1]["image_portrait"][key] = server.url("/hidden/poster.jpg");
    }
    serve(list);
    run();
    // The poster has been fetched, so its absence afterwards means that it was turned down.
    ASSERT_TRUE(game->wait_until([&] { return !requests("/hidden/poster.jpg").empty(); }));
    game->wait(1000);
    EXPECT_FALSE(game->engine.files.exists("poster.jpg"));
}

TEST_F(CrosspromoCarousel, ACreativeWithoutASizeFillsItsPageAndADamagedOneKeepsItsButton) {
    Json list = list_of(2);
    list["assets_data"][0]["image_portrait"].erase("width");
    list["assets_data"][0]["image_portrait"].erase("height");
    serve(list);
    run();
    ASSERT_TRUE(game->wait_until([&] { return icon() == "cupcake"; }));
    // Damaged after the download and before the carousel opens, so the bad file is met only when
    // its page is due.
    ASSERT_TRUE(game->engine.files.write("ice_cream_portrait-hd.png", "no picture"));
    game->wait(300);
    tap(Screen::centre);
    EXPECT_NEAR(game->find("cupcake_portrait.png").box.height(),
                game->frame.layout.visible.height(), 0.01);
    EXPECT_EQ(drag({-40, 0}, quickly), "");
    tap(download_button);
    EXPECT_THAT(opened_urls(), ElementsAre(EndsWith("ice_cream")));
}

TEST_F(CrosspromoCarousel, ItsCloseButtonKeepsClearOfTheNotch) {
    serve(list_of(2));
    run(Json::object(), {.device = ios_device(), .insets = {.top = 40, .left = 20, .bottom = 30}});
    ASSERT_TRUE(game->wait_until([&] { return icon() == "cupcake"; }));
    game->wait(300);
    tap(Screen::centre);
    const Box close = game->find("cross_icon/xp_cancel.png").box;
    // The overlap equals the button only if the whole button lies in the safe area.
    EXPECT_EQ(close.overlap(game->engine.screen.safe_area()), close);
    EXPECT_EQ(tap(close.centre()), "");
}

}  // namespace
}  // namespace fornelo
