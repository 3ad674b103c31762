#include "promotion_test.h"
#include "support/server/hostile_pngs.h"

namespace fornelo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* list_path = "/cooking_games/list.php";
constexpr const char* button = "cross_v3/more_mivora_games.png";
constexpr const char* dots = "cross_v3/loading.png";
constexpr Seconds over_a_day = 90'000;

class MoreGames : public PromotionTest {
protected:
    void serve(const Json& list) { server.route(list_path, {.body = list.dump()}); }
    Json list_of(std::size_t count) const { return games_list_reply(server.host(), count); }

    void open(Millis wait = 2000) {
        game->tap(button);
        ASSERT_TRUE(game->wait_until([&] { return game->shows("More Mivora games!"); }));
        game->wait(wait);
    }

    void close() {
        game->tap("cross_v3/close_button.png");
        game->wait(700);
        ASSERT_FALSE(game->frame.overlays.KEY_EVENT_BLOCKED());
    }
};

TEST_F(MoreGames, FetchesTheListOnceAndLaysItOutInFourColumns) {
    launch(Json::object(), {.screen = {320, 480}});
    open();
    EXPECT_THAT(
        requests(list_path),
        ElementsAre(server.url("/cooking_games/list.php?store=play&app=fornelo&version=0")));
    EXPECT_EQ(requests("_tile").at(0), server.url("/new_icons/cupcake_tile.png"));
    EXPECT_FALSE(game->shows(dots));
    EXPECT_FALSE(game->shows("cross_v3/new_big.png"));
    EXPECT_NEAR(game->find("rocket_tile.png").centre().x, 272.5, 0.01);
    EXPECT_NEAR(game->find("fish_tile.png").box.left, 17.5, 0.01);
    EXPECT_NEAR(game->find("fish_tile.png").centre().y, 48 + 60 + 1.5 * 91.25, 0.01);

    launch(Json::object(), {.screen = {320, 480}});
    open(0);
    EXPECT_TRUE(game->shows("fish_tile.png"));
    EXPECT_THAT(requests(list_path), IsEmpty());
}

TEST_F(MoreGames, ADragScrollsAndATapLeadsThroughTheGate) {
    serve(list_of(31));
    launch({{"parental_gate", true}});
    open();
    const Vec2 tile = game->all("fish_tile.png").at(2).centre();
    game->drag(tile, tile - Vec2{0, 300}, 20);
    game->wait(2000);
    EXPECT_NEAR(game->find("cupcake_tile.png").box.bottom, game->frame.layout.visible.bottom - 35,
                0.5);
    EXPECT_FALSE(game->shows("images/parental_gate/bg.png"));

    game->tap("rocket_tile.png");
    game->wait(2000);
    EXPECT_THAT(opened_urls(), IsEmpty());
    pass_gate();
    EXPECT_THAT(opened_urls(), ElementsAre("https://store.example/com.mivora.rocket"));
}

TEST_F(MoreGames, NeitherTheButtonNorATileAnswersATouchThatItDoesNotHold) {
    serve(list_of(8));
    launch({{"parental_gate", true}});
    const Vec2 on_button = game->find(button).centre();
    game->down(on_button);
    game->engine.alerts.show(*game, {.title = "Hello"});
    game->up(on_button);
    game->engine.alerts.answer(1);
    game->wait(2000);
    EXPECT_FALSE(game->shows("More Mivora games!"));

    open();
    const Box& screen = game->frame.layout.visible;
    game->down({screen.left + 2, screen.top + 2});
    game->up(game->find("rocket_tile.png").centre());
    game->wait(2000);
    EXPECT_FALSE(game->shows("images/parental_gate/bg.png"));
}

TEST_F(MoreGames, APrefetchMarksNewGamesUntilTheyHaveBeenShown) {
    serve(list_of(3));
    launch();
    open();

    serve(list_of(5));
    launch({{"more_mivora_games", nullptr}});
    game->skip(over_a_day);
    EXPECT_FALSE(game->shows(button));
    set_remotely(&Settings::more_mivora_games, true);
    game->wait(2000);
    EXPECT_THAT(requests(list_path), ElementsAre(EndsWith("version=3")));
    EXPECT_THAT(requests("_tile"), IsEmpty());
    EXPECT_TRUE(game->shows("cross_v3/new_mini.png"));

    open();
    EXPECT_THAT(game->all("cross_v3/new_big.png"), SizeIs(2));
    close();
    EXPECT_FALSE(game->shows("cross_v3/new_mini.png"));
    open();
    EXPECT_THAT(game->all("cross_v3/download_button.png"), SizeIs(5));
    close();

    set_remotely(&Settings::more_mivora_games, false);
    game->wait(200);
    EXPECT_FALSE(game->shows(button));
}

TEST_F(MoreGames, AListOpenedWhileAPrefetchIsPendingGoesOnToItsGrid) {
    server.route(list_path, {.status = 503});
    launch({{"more_mivora_games", nullptr}});
    set_remotely(&Settings::more_mivora_games, true);
    game->wait(500);
    serve(list_of(5));
    open();
    EXPECT_TRUE(game->shows("fish_tile.png"));
}

TEST_F(MoreGames, FallsBackToTheResourcesAfterTenSeconds) {
    const std::pair<const char*, const char*> cases[] = {
        {"play", "<html>"}, {"itunes", R"({"version": 2})"}, {"amazon", R"({"games": [7, {}]})"}};
    for (const auto& [target, body] : cases) {
        server.route(list_path, {.body = body});
        launch({{"parental_gate", false}}, {.target = target});
        open(9800);
        EXPECT_TRUE(game->shows(dots)) << target;
        game->wait(300);
        EXPECT_FALSE(game->shows(dots)) << target;
        game->tap("cross_v3/fish_tile.png");
        game->wait(400);
        EXPECT_THAT(opened_urls(),
                    ElementsAre(fmt::format("https://{}.store.example/com.mivora.fish", target)));
        EXPECT_FALSE(game->engine.files.exists("crosspromo_v3.json"));
    }

    launch({{"showAds", true}}, {.target = "windows"});
    open(12'000);
    EXPECT_TRUE(game->shows(dots));
}

TEST_F(MoreGames, ShowsTheStoredListAfterTwentyFailedRefreshes) {
    launch();
    open();
    server.route(list_path, {.status = 500});
    launch();
    game->skip(over_a_day);
    open(11'000);
    EXPECT_THAT(requests(list_path), SizeIs(20));
    EXPECT_TRUE(game->shows("fish_tile.png"));
}

TEST_F(MoreGames, AnIconThatIsNoWholePictureIsNotKept) {
    const std::string icon = "/new_icons/burger_tile-hd.png";
    const std::string png = server.reply_to(icon).body;
    serve(list_of(3));
    constexpr std::size_t eight_megabytes = 8 << 20;
    for (const std::string& body :
         {std::string("<html>Server error</html>"), png.substr(0, png.size() - 20),
          png + "trailing", padded_png(png, eight_megabytes)}) {
        server.route(icon, {.body = body, .content_type = "image/png"});
        launch();
        open();
        EXPECT_FALSE(game->engine.files.exists("burger_tile-hd.png"));
        EXPECT_FALSE(game->shows("burger_tile.png"));
    }
}

TEST_F(MoreGames, AListLongerThanAnyRealOneIsIgnored) {
    serve(list_of(101));
    launch();
    open();
    EXPECT_FALSE(game->engine.files.exists("crosspromo_v3.json"));
    EXPECT_THAT(requests("icons/"), IsEmpty());
}

TEST_F(MoreGames, HostileNamesAndVersionsDoNoHarm) {
    Json list = list_of(3);
    list["version"] = "1&app=x #";
    list["games"][0]["url_icon_hd"] = server.host() + "/icons/crosspromo_v3.json";
    list["games"][1]["url_icon"] = server.host() + "/icons/..";
    serve(list);
    launch();
    open();
    EXPECT_THAT(requests("icons/"), ElementsAre(EndsWith("burger_tile-hd.png")));
    EXPECT_THAT(game->all("cross_v3/download_button.png"), SizeIs(1));
    close();

    game->skip(over_a_day);
    open();
    EXPECT_THAT(requests(list_path).back(), EndsWith("&version=1%26app%3Dx%20%23"));
}

TEST_F(MoreGames, TheListEndsWithTheMenuAndHiddenPromotionMakesNoButton) {
    launch();
    open(0);
    game->engine.scenes.go_to("game", 0);
    game->wait(500);
    EXPECT_FALSE(game->frame.overlays.KEY_EVENT_BLOCKED());

    for (const Json& config : {Json{{"hide_crosspromo", true}}, Json{{"showAds", false}}}) {
        launch(config);
        EXPECT_FALSE(game->shows(button));
    }
}

TEST_F(MoreGames, ItsCloseButtonKeepsClearOfTheNotch) {
    launch(Json::object(), {.device = ios_device(), .insets = {.top = 40, .bottom = 30}});
    open();
    const Box close = game->find("cross_v3/close_button.png").box;
    EXPECT_EQ(close.overlap(game->engine.screen.safe_area()), close);
    EXPECT_GE(game->find("More Mivora games!").box.top, close.bottom);
    this->close();
}

TEST_F(MoreGames, ItsCloseButtonKeepsClearOfThePrivacyNotice) {
    constexpr auto notice_close = "images/gdpr_notice/cancel.png";
    server.route("/get_gdpr_config.php",
                 {.body = R"({"t": "We keep your data safe.\\nTap to read more."})"});
    const std::pair<PixelSize, Insets> screens[] = {{{720, 1280}, {}},
                                                    {{1080, 2520}, {40, 0, 30, 0}}};
    for (const auto& [screen, insets] : screens) {
        game.reset();
        std::filesystem::remove(documents.path() / "gdpr_notice.json");
        launch({{"hide_gdpr_notice", false}},
               {.device = ios_device(), .screen = screen, .insets = insets});
        ASSERT_TRUE(game->wait_until([&] { return game->shows(notice_close); }));
        open();
        const Box close = game->find("cross_v3/close_button.png").box;
        EXPECT_EQ(close.overlap(game->engine.screen.safe_area()), close);
        EXPECT_TRUE(game->find(notice_close).box.overlap(close).empty());
        this->close();
        EXPECT_TRUE(game->shows(notice_close));
    }

    // A notice that comes, and goes, while the list is open.
    launch();
    open();
    const Box rest = game->find("cross_v3/close_button.png").box;
    const Box strip{rest.left - 100, rest.top, rest.right + 100, rest.top + 30};
    game->frame.overlays.set_notice_strip(strip);
    EXPECT_TRUE(game->find("cross_v3/close_button.png").box.overlap(strip).empty());
    game->frame.overlays.set_notice_strip(std::nullopt);
    EXPECT_EQ(game->find("cross_v3/close_button.png").box, rest);
}

}  // namespace
}  // namespace fornelo
