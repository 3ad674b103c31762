#include <gmock/gmock.h>

#include "support/server/default_routes.h"
#include "support/test_app.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

using enum ServerReply::Delivery;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto remote_config_path = "/c/mivora_rc.php";
constexpr auto notice_path = "/get_gdpr_config.php";
constexpr auto close_button = "images/gdpr_notice/cancel.png";
constexpr auto marker = "gdpr_notice.json";
const std::string notice_request =
    "/get_gdpr_config.php?store=play&app=fornelo&bid=si.dorvel.apps.fornelo&fv=0";

/// An ad library that only has a banner.
struct BannerOnly : Ads {
    bool check_will_show_interstitial(const std::string&) override { return false; }
    bool show_interstitial(const std::string&) override { return false; }
    void hide_banner() override { hidden = true; }
    void restore_banner() override { hidden = false; }

    bool hidden = false;
};

/// One install of the game, and the maker's servers.
struct OnlineServices : testing::Test {
    OnlineServices() { add_default_routes(server); }

    /// Runs the game until the replies have come and the notice has faded in.
    TestApp& launch(const Json& changes = Json::object(), Insets insets = {}) {
        // Changes replace top-level keys of the server's configuration; a null overrides a value
        // and does not remove the key.
        Json config = server.config();
        config.update(changes);
        // Destroys the former game before the new one opens the same data, so a reference from an
        // earlier launch() is dead from here on.
        game.emplace(TestOptions{.config = config, .insets = insets, .data = data.path()});
        remote_events.emplace(game->engine.events);
        game->start();
        game->wait(200);
        return *game;
    }

    void visit(const std::string& scene) {
        game->engine.scenes.go_to(scene, 0);
        game->wait(100);
    }

    void serve_notice(const Json& notice) { server.route(notice_path, {.body = notice.dump()}); }

    std::vector<std::string> requests_to(std::string_view path) const {
        auto requests = server.requests();
        std::erase_if(requests, [&](const std::string& one) { return !one.starts_with(path); });
        return requests;
    }

    /// The strip lies right below the close button.
    Box strip() const {
        // Needs the notice to be up. The list runs from bottom to top, so the entry before the
        // button is what lies under it.
        const auto objects = game->objects();
        return std::prev(std::ranges::find(objects, close_button, &Seen::name))->box;
    }

    // Server and directory are declared before the game, so they are destroyed after it.
    StandInServer server;
    TemporaryDirectory data;
    std::optional<TestApp> game;
    std::optional<EventLog<RemoteConfigEvent>> remote_events;
};

TEST_F(OnlineServices, RemoteValuesTakeEffectAndTheStoredCoppaGoesAlong) {
    EXPECT_TRUE(launch().frame.mivora_settings.show_crosspromo_icon);
    // Without a stored answer the request says as=0, with coppa stored as false as=1. The third
    // launch has remote configuration switched off and adds no request.
    ASSERT_TRUE(game->engine.files.write("session.dat", R"({"coppa": false})"));
    launch();
    EXPECT_FALSE(launch({{"disable_remote_config", true}}).frame.mivora_settings.more_mivora_games);
    EXPECT_THAT(requests_to(remote_config_path),
                ElementsAre("/c/mivora_rc.php?a=fornelo&s=play&v=1.60&vs=1.60&b=unknown&as=0",
                            "/c/mivora_rc.php?a=fornelo&s=play&v=1.60&vs=1.60&b=unknown&as=1"));
}

TEST_F(OnlineServices, AWrongReplyChangesNothingAndShowsNothing) {
    // Holds values for the settings and for the notice, so with status 500 or a cut-off delivery
    // the body itself is no reason to refuse it.
    const std::string good = R"({"success": true, "xp": 1, "t": "Hello"})";
    const ServerReply replies[] = {
        {.status = 500, .body = good},
        {.body = "<html>"},
        {.body = R"({"success": null, "xp": 1})"},
        {.body = std::string(100'000, '[') + std::string(100'000, ']')},
        {.body = good, .delivery = cut_off},
    };
    // The rounds share one install, so a marker written in one would hide the notice in the next;
    // hence the check each time. The 100,000 nested brackets must end as an error too, not exhaust
    // the stack.
    for (const ServerReply& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 50));
        server.route("/*", reply);
        launch();
        ASSERT_EQ(remote_events->size(), 1);
        EXPECT_EQ(remote_events->back().status, RemoteConfigEvent::Status::error);
        EXPECT_FALSE(game->frame.mivora_settings.show_crosspromo_icon);
        EXPECT_FALSE(game->shows(close_button));
        EXPECT_FALSE(game->engine.files.exists(marker));
    }
}

TEST_F(OnlineServices, AnUntrustedCertificateIsANetworkError) {
    // Without the server's certificate authority the connection fails before a request is sent.
    launch({{"ca_file", nullptr}});
    EXPECT_THAT(server.requests(), IsEmpty());
    ASSERT_EQ(remote_events->size(), 1);
    EXPECT_THAT(remote_events->back().info, testing::HasSubstr("certificate"));
}

TEST_F(OnlineServices, TheShippedConfigurationNamesNoHostThatCanBeReached) {
    TestApp shipped({.device = android_device(30)});
    EventLog<RemoteConfigEvent> events(shipped.engine.events);
    shipped.start();
    shipped.wait(3000);
    // The top-level domain .invalid is reserved and never resolves.
    EXPECT_THAT(shipped.journal.values("http", "url"),
                testing::Each(testing::ContainsRegex(R"(^https://[a-z.-]+\.invalid/)")));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].status, RemoteConfigEvent::Status::error);
}

TEST_F(OnlineServices, TheNoticeShowsOncePerInstallAndPingsTheServer) {
    EXPECT_TRUE(launch().shows(close_button));
    // Leaving the menu closes the notice and sends the close ping.
    visit("game");
    EXPECT_FALSE(game->shows(close_button));
    visit("menu");
    EXPECT_FALSE(game->shows(close_button));
    EXPECT_FALSE(launch().shows(close_button));
    EXPECT_THAT(requests_to(notice_path),
                ElementsAre(notice_request, notice_request + "&action=open",
                            notice_request + "&action=close"));
}

TEST_F(OnlineServices, TheNoticeComesAgainWhenItsOpenPingFailed) {
    server.route(notice_path, [](const ServerRequest& request) {
        return ServerReply{.body = R"({"t": "Hello", "n": 1})",
                           .delivery = request.param("action") ? cut_off : whole};
    });
    EXPECT_TRUE(launch().shows("Hello"));
    EXPECT_TRUE(launch().shows("Hello"));
}

TEST_F(OnlineServices, LeavingTheMenuGivesUpAReplyThatNeverEnds) {
    server.route(notice_path, {.body = R"({"t": "Hello"})", .delivery = never_finished});
    launch();
    visit("game");
    visit("menu");
    EXPECT_FALSE(game->engine.files.exists(marker));
    // The menu was entered twice, but the abandoned request is not repeated within the run.
    EXPECT_THAT(requests_to(notice_path), ElementsAre(notice_request));
}

TEST_F(OnlineServices, OutsideTheEuThereIsOnlyTheMarker) {
    // The text "e" means that there is nothing to show, and despite n no ping goes out. The launch
    // that hides the notice sends no request, so the single address is the second launch's, where
    // the app's name comes from the end of the sku: a.b.pizza gives pizza.
    serve_notice({{"t", "e"}, {"n", 1}});
    launch({{"hide_gdpr_notice", true}});
    launch({{"more_games_app_id", nullptr}, {"sku", "a.b.pizza"}, {"showAds", false}});
    EXPECT_FALSE(game->shows(close_button));
    EXPECT_EQ(game->engine.files.read(marker), R"({"seen":true})");
    EXPECT_THAT(
        requests_to(notice_path),
        ElementsAre("/get_gdpr_config.php?store=play&app=pizza&bid=si.dorvel.apps.fornelo&fv=1"));
}

TEST_F(OnlineServices, ANumberIsShownAsItsText) {
    serve_notice({{"t", 42}});
    EXPECT_TRUE(launch().shows("42"));
}

TEST_F(OnlineServices, ANewReplyReplacesTheBannerThatIsUp) {
    BannerOnly ads;
    serve_notice({{"t", "Hello"}, {"n", 1}});
    // The setting keeps the app from putting up its own notice, so the one built here is alone on
    // the screen. Its toolkit is the real one with the ads swapped for BannerOnly, which is
    // declared first and so outlives the notice.
    const Toolkit& real = launch({{"hide_gdpr_notice", true}}).app.toolkit();
    const Toolkit toolkit{real.frame, real.lib_ui, real.parental_gate, ads};
    LibGdprNotice notice(game->engine, toolkit);
    game->wait(200);
    ASSERT_TRUE(game->shows("Hello"));

    // With the marker in place init() would bring up no new notice.
    game->engine.files.remove(marker);
    serve_notice({{"t", "Goodbye"}, {"n", 1}});
    notice.init();
    game->wait(200);
    EXPECT_FALSE(game->shows("Hello"));
    EXPECT_TRUE(game->shows("Goodbye"));
    EXPECT_EQ(std::ranges::count(game->objects(), close_button, &Seen::name), 1);
    EXPECT_TRUE(ads.hidden);
    EXPECT_THAT(requests_to(notice_path), Contains(notice_request + "&action=close"));
}

TEST_F(OnlineServices, TheStripFitsItsLinesBelowTheSafeAreaAndClosesInTime) {
    const std::string wide(80, 'w');
    // The raw strings put a backslash and an n into the text, two characters that the notice takes
    // as a line break. The lines are 13 apart, so three take 39 of the height of 49. The top is
    // the inset of 20 plus 5 from y.
    serve_notice({{"t", R"(One\n)" + wide + R"(\nThree)"}, {"y", 5}, {"ttc", 1000}});
    launch(Json::object(), {.top = 20});
    const Box box = strip();
    EXPECT_NEAR(box.top, game->frame.layout.visible.top + 25, 0.01);
    EXPECT_NEAR(box.height(), 49, 0.01);
    EXPECT_NEAR(game->find("One").centre().y - box.centre().y, -14.5, 0.01);
    EXPECT_NEAR(game->find("Three").centre().y - box.centre().y, 11.5, 0.01);
    // The line of 80 letters is shrunk to 290, and the short line takes the same scale.
    EXPECT_NEAR(game->find(wide).box.width(), 290, 0.01);
    EXPECT_EQ(game->find("One").object->y_scale, game->find(wide).object->x_scale);

    // launch() has waited 200 ms, so the checks come at 950 and 1100 ms, on either side of the ttc
    // of 1000.
    game->wait(750);
    EXPECT_TRUE(game->shows(close_button));
    game->wait(150);
    EXPECT_FALSE(game->shows(close_button));
    EXPECT_TRUE(game->engine.files.exists(marker));
    // This reply has no n, so neither opening nor closing is pinged.
    EXPECT_THAT(requests_to(notice_path), ElementsAre(notice_request));
}

TEST_F(OnlineServices, AMonstrousNoticeStaysOnTheScreen) {
    std::string text;
    for (int line = 0; line < 100'000; ++line) {
        text += R"(x\n)";
    }
    // Whatever the reply asks for, the strip is held within the visible area, here with its lower
    // edge on the bottom.
    serve_notice({{"t", text}, {"y", 1e300}, {"ttc", 1e300}, {"n", Json::array()}});
    launch();
    EXPECT_GE(strip().top, game->frame.layout.visible.top);
    EXPECT_NEAR(strip().bottom, game->frame.layout.visible.bottom, 0.01);
}

TEST_F(OnlineServices, ATapOnTheStripLeadsOnlyToAWebPageAndNotAfterClosing) {
    const std::string own_page = server.url("/privacy-policy.shtml");
    // An https address is opened as given; a file address is replaced by the app's own privacy
    // page.
    const std::pair<std::string, std::string> cases[] = {
        {"https://other.invalid/p", "https://other.invalid/p"}, {"file:///etc/passwd", own_page}};
    for (const auto& [given, opened] : cases) {
        serve_notice({{"t", "Hello"}, {"pp", given}});
        launch({{"parental_gate", false}}).tap("Hello");
        ASSERT_TRUE(game->answer("Yes"));
        EXPECT_THAT(game->journal.values("url", "url"), ElementsAre(opened));

        // Noted while the text can still be found, for the tap that follows right after the
        // closing one.
        const Vec2 text = game->find("Hello").centre();
        game->tap(close_button);
        game->tap(text);
        game->wait(100);
        EXPECT_FALSE(game->engine.alerts.current());
        EXPECT_FALSE(game->shows("Hello"));
        game->engine.files.remove(marker);
    }
}

TEST_F(OnlineServices, TheNoticeTakesTheAdBannersPlaceAndStaysAboveTheGate) {
    BannerOnly ads;
    serve_notice({{"t", "Hello"}});
    const Toolkit& real =
        launch({{"hide_gdpr_notice", true}, {"parental_gate", true}}).app.toolkit();
    const Toolkit toolkit{real.frame, real.lib_ui, real.parental_gate, ads};
    LibGdprNotice notice(game->engine, toolkit);
    game->wait(200);
    EXPECT_TRUE(ads.hidden);

    game->tap("Hello");
    // The tap opens the gate, which blocks the keys, and not yet the question. The strip remains
    // the topmost object.
    EXPECT_TRUE(game->frame.overlays.KEY_EVENT_BLOCKED());
    EXPECT_FALSE(game->engine.alerts.current());
    EXPECT_EQ(game->objects().back().name, "Hello");
    notice.destroy();
    EXPECT_FALSE(ads.hidden);
}

}  // namespace
}  // namespace fornelo
