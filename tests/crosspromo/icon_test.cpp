#include "crosspromo/show_crosspromo_icon.h"
#include "icon_fixture.h"

namespace fornelo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using CrosspromoIcon = IconFixture;

TEST_F(CrosspromoIcon, FetchesTheOtherGamesInOrderAndRotatesThroughThem) {
    Json list = list_of(3);
    list["assets_data"][0]["position"] = 9;
    list["assets_data"][0].erase("display_time");
    list["assets_data"][2]["app_sku"] = "own";
    serve(list);
    run({{"sku", "own"}});
    game->wait(4900);
    EXPECT_THAT(requests(list_path), IsEmpty());

    ASSERT_TRUE(game->wait_until([&] { return icon() == "ice_cream"; }));
    EXPECT_THAT(requests(list_path), ElementsAre(server.url("/mivora_igxp.php?s=play&a=own")));
    EXPECT_THAT(
        requests("/pictures/"),
        ElementsAre(EndsWith("ice_cream_icon-hd.png"), EndsWith("ice_cream_portrait-hd.png"),
                    EndsWith("cupcake_icon-hd.png"), EndsWith("cupcake_portrait-hd.png")));
    game->wait(8100);
    EXPECT_EQ(icon(), "cupcake");
    game->wait(59'000);
    EXPECT_EQ(icon(), "cupcake");
    game->wait(1000);
    EXPECT_EQ(icon(), "ice_cream");

    new_button();
    EXPECT_EQ(icon(), "cupcake");
    EXPECT_NEAR(game->find("cupcake_icon.png").box.width(), 34 * 1.35, 0.01);
    game->wait(download_time);
    EXPECT_THAT(requests(list_path), SizeIs(1));
}

TEST_F(CrosspromoIcon, RefreshesAfterADayAndTakesNewGamesAtTheNextChange) {
    serve(list_of(2));
    run();
    game->wait(download_time);
    serve(list_of(3));

    run();
    EXPECT_EQ(icon(), "cupcake");
    game->wait(download_time);
    EXPECT_THAT(requests(list_path), IsEmpty());

    launch();
    game->skip(90'000);
    new_button();
    game->wait(download_time);
    EXPECT_THAT(requests("/pictures/"), SizeIs(2));
    EXPECT_EQ(icon(), "cupcake");
    game->wait(10'000);
    EXPECT_EQ(icon(), "burger");
}

TEST_F(CrosspromoIcon, TellsWhetherARefreshBroughtNews) {
    launch();
    const auto read = [&](const Json& list) {
        return IconList::read(list, "own", game->frame.layout);
    };
    const struct {
        const char* field;
        Json value;
        bool same;
    } changes[] = {
        {"/assets_data/0/added", 1, true},
        {"/assets_data/1/app_url", "https://other.example", false},
        {"/assets_data/1/icon/width", 40, false},
        {"/assets_data/1/position", nullptr, false},
        {"/control_data", Json::object(), true},
        {"/control_data", nullptr, false},
        {"/control_data/revision", 2, false},
    };
    for (const auto& [field, value, same] : changes) {
        Json fresh = list_of(2);
        fresh[Json::json_pointer(field)] = value;
        EXPECT_EQ(read(list_of(2)).is_same_as(read(fresh)), same) << field;
    }
}

TEST_F(CrosspromoIcon, NeverKeepsAFailedDownloadAndFinishesInTheNextRun) {
    const std::string picture = "/pictures/burger_icon-hd.png";
    const std::string png = server.reply_to(picture).body;
    const ServerReply failures[] = {
        {.status = 404, .body = "Not found"},
        {.body = "half a picture", .delivery = ServerReply::Delivery::cut_off},
        {.body = "<html>Server error</html>", .content_type = "text/html"},
        {.body = png.substr(0, png.size() / 2), .content_type = "image/png"},
    };
    for (const ServerReply& failure : failures) {
        server.route(picture, failure);
        run();
        game->wait(download_time);
        EXPECT_THAT(requests(picture), SizeIs(1));
        EXPECT_FALSE(game->engine.files.exists("burger_icon-hd.png"));
        EXPECT_EQ(icon(), "");
    }
    server.route(picture, serve_game_picture);
    run();
    game->wait(2000);
    EXPECT_EQ(icon(), "cupcake");
}

TEST_F(CrosspromoIcon, SurvivesHostileRepliesAndADamagedDataFile) {
    Json endless = list_of(1);
    endless["assets_data"] = Json::array();
    for (int position = 1; position <= 101; ++position) {
        endless["assets_data"].push_back(list_of(1)["assets_data"][0]);
        endless["assets_data"].back()["position"] = position;
    }
    const std::vector<std::string> bodies{
        "<html>", "[1]", R"({"assets_data": [null, 3, {"icon": []}]})", endless.dump()};
    for (const std::string& body : bodies) {
        server.route(list_path, {.body = body});
        run();
        game->wait(download_time);
        EXPECT_FALSE(game->engine.files.exists("crosspromo_icon_local.json")) << body;
    }

    Json list = list_of(5);
    Json& entries = list["assets_data"];
    entries[0]["icon"]["image_hd"] = server.url("/pictures/session.dat");
    entries[1]["image_portrait"]["image_hd"] = server.url("/pictures/..\\up.png");
    entries[2]["position"] = "first";
    entries[3].erase("image_portrait");
    entries[4]["icon"]["width"] = 1e300;
    serve(list);
    launch();
    ASSERT_TRUE(game->engine.files.write("crosspromo_icon.json", "{\"assets_"));
    new_button();
    game->wait(download_time);
    EXPECT_THAT(requests("/pictures/"), SizeIs(2));
    EXPECT_LT(game->find("fish_icon.png").box.width(), Screen::content.width / 2);
}

TEST_F(CrosspromoIcon, FollowsTheSettingsAndTheGame) {
    run({{"show_crosspromo_icon", nullptr}});
    game->wait(download_time);
    game->engine.events.dispatch(ShowCrosspromoIcon{.mode = true});
    EXPECT_EQ(icon(), "");

    set_remotely(&Settings::show_crosspromo_icon, true);
    game->wait(300);
    for (const bool mode : {false, true}) {
        game->engine.events.dispatch(ShowCrosspromoIcon{.mode = mode});
        EXPECT_EQ(icon(), mode ? "cupcake" : "");
    }
    set_remotely(&Settings::show_crosspromo_icon, false);
    game->wait(200);
    EXPECT_EQ(icon(), "");

    run({{"showAds", false}});
    EXPECT_EQ(icon(), "");
    run({{"showAds", false}, {"force_show_crosspromo_icon", true}});
    EXPECT_EQ(icon(), "cupcake");
}

}  // namespace
}  // namespace fornelo
