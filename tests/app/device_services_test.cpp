#include <gmock/gmock.h>

#include "frame/ad_events.h"
#include "support/server/default_routes.h"
#include "support/test_app.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// A fresh arrival at the menu is the moment at which the app may ask for permission.
void enter_menu(TestApp& game) {
    game.engine.scenes.go_to("menu", 0);
    game.wait(100);
}

void stay_away(TestApp& game, Seconds time) {
    game.suspend();
    game.skip(time);
    game.resume();
}

TEST(Attribution, StartsWhenConsentHasAnsweredWhateverTheAnswer) {
    TestApp game({.device = android_device(30)});
    // Consent answers after 3000 ms, and with an error. At 2900 ms singular.json must not exist
    // yet; at 3100 ms the failed answer has been enough to start singular and log first_open.
    game.stand_ins.google_ump.init_time = 3000;
    game.stand_ins.google_ump.init_result = "error";
    EventLog<LibCmpEvent> consent_events(game.engine.events);
    game.start();
    game.wait(2900);
    EXPECT_THAT(game.journal.calls_to("google_ump"),
                ElementsAre("set_debug_mode(false)", "init()"));
    EXPECT_THAT(consent_events, IsEmpty());
    EXPECT_FALSE(game.engine.files.exists("singular.json"));

    game.wait(200);
    EXPECT_THAT(consent_events, SizeIs(1));
    EXPECT_THAT(
        game.journal.calls_to("singular"),
        ElementsAre(
            "SetDebugMode(false)",
            R"(init({"api_key":"mivora_3c91d07b","limit_data_sharing":"true","logging":false}))",
            "set_limit_data_sharing(true)",
            R"(log_event({"data":"{\"_timestamp\":1800000003}","name":"first_open"}))"));
}

// Four entries with two ads each make 8 ads a run and 24 in three runs. The marks at 10 and 20
// thus fall in the second and third run and need a count that outlives a run.
TEST(Attribution, ReportsEachMilestoneOncePerInstallAndNoHouseAd) {
    const TemporaryDirectory data;
    std::vector<std::string> milestones;
    std::set<std::string> displays;
    int displayed = 0;
    for (int run = 0; run < 3; ++run) {
        TestApp game({.device = android_device(30), .data = data.path()});
        // Listening begins before start(), or first_open would be missed.
        game.stand_ins.called.listen(game, [&](const NativeCall& call) {
            if (call.extension != "singular" || call.call != "log_event") {
                return;
            }
            const std::string name = call.args[0]["name"];
            if (name == "ad_displayed") {
                // A set, since repeated admob ads send the same data again. No entry names mivora,
                // yet its ads count as milestones: the one at 1 is a mivora interstitial.
                displays.insert(call.args[0].value("data", ""));
            } else {
                milestones.push_back(fmt::format("{} at {}", name, displayed));
            }
        });
        game.start();
        game.wait(100);
        EventBus& events = game.engine.events;
        for (const char* provider : {"mivora", "admob", "admob", "admob"}) {
            // Raised before the dispatch, so that a milestone is noted with the current ad
            // included.
            ++displayed;
            events.dispatch(
                InterstitialEvent{{.action = AdAction::displayed, .provider = provider}});
            events.dispatch(InterstitialEvent{{.action = AdAction::closed, .provider = provider}});
            ++displayed;
            events.dispatch(VideoEvent{{.action = AdAction::displayed, .provider = provider}});
        }
    }
    EXPECT_THAT(milestones,
                ElementsAre("first_open at 0", "ads_displayed_01 at 1", "ads_displayed_05 at 5",
                            "ads_displayed_10 at 10", "ads_displayed_20 at 20"));
    EXPECT_THAT(displays, ElementsAre(R"({"ad_type":"interstitial","network":"admob"})",
                                      R"({"ad_type":"rewarded","network":"admob"})"));
}

TEST(FirebaseRemoteConfig, IsFetchedAtStartUp) {
    TestApp game({.device = android_device(30)});
    game.start();
    EXPECT_THAT(game.journal.calls_to("firebase"),
                IsSupersetOf({"init_remote_config()", "set_remote_config_defaults({})",
                              "fetch_remote_config()"}));
}

TEST(Reminders, AreScheduledAtOnceAndAnewAfterMoreThanHalfAnHourAway) {
    TestApp game({.device = android_device(32)});
    auto& scheduled = game.stand_ins.android_notifications.scheduled;
    game.start();
    game.wait(50);
    EXPECT_THAT(scheduled, SizeIs(10));

    // With the first schedule wiped from the journal, only calls made on a return are seen.
    // Exactly 1800 seconds away leave the reminders alone, 1801 renew them.
    game.journal.entries.clear();
    enter_menu(game);
    stay_away(game, 1800);
    EXPECT_THAT(game.journal.calls_to("notifications"), IsEmpty());
    stay_away(game, 1801);
    EXPECT_THAT(game.journal.calls_to("notifications"), SizeIs(11));
    // Still ten and not twenty: the new reminders take the place of the old.
    EXPECT_THAT(scheduled, SizeIs(10));
}

TEST(Reminders, Android13AsksOnlyAtAQuietMomentAfterTheFirstMinute) {
    TestApp game({.device = android_device(33)});
    game.start();
    game.wait(59'000);
    enter_menu(game);
    game.wait(1000);
    // Holds back the visit that follows, although the first minute is over, and is no longer in
    // force at the one after.
    game.notifications_init_blocked.block();
    enter_menu(game);
    EXPECT_THAT(game.journal.calls_to("permissions"), IsEmpty());

    enter_menu(game);
    EXPECT_THAT(game.journal.calls_to("permissions"), SizeIs(1));
    EXPECT_THAT(game.stand_ins.android_notifications.scheduled, SizeIs(10));
    EXPECT_THAT(game.journal.calls_to("firebase"),
                Contains(R"(LogEvent_typed("notifications_permission",)"
                         R"({"action":{"kind":"string","value":"notifications_allowed"},)"
                         R"("allowed":{"kind":"boolean","value":true}}))"));
}

TEST(Reminders, Android13WaitsForTheServersFirstOpenDelay) {
    StandInServer server;
    server.route("/c/mivora_rc.php", {.body = R"({"success": true, "fod_not": "600"})"});
    Json config = server.config();
    // The configuration says one second and the server 600, as text; the server's figure must win.
    // After wait(1000) and skip(598) about 599 seconds have run, and skip(1) carries the game past
    // 600.
    config["notifications_request_min_seconds_running"] = 1;
    TestApp game({.device = android_device(33), .config = config});
    game.start();
    game.wait(1000);
    game.skip(598);
    enter_menu(game);
    EXPECT_THAT(game.journal.calls_to("permissions"), IsEmpty());
    game.skip(1);
    enter_menu(game);
    EXPECT_THAT(game.journal.calls_to("permissions"), SizeIs(1));
}

TEST(Reminders, ARefusalHoldsForTheRunAndTheLastOneExplainsTheSettings) {
    using enum PermissionsStandIn::Answer;
    const TemporaryDirectory data;
    for (const auto answer : {refuse, refuse_for_good}) {
        TestApp game({.device = android_device(33),
                      .config = {{"notifications_request_min_seconds_running", 0}},
                      .data = data.path()});
        game.stand_ins.permissions.answer = answer;
        EventLog<LibNotificationEvent> events(game.engine.events);
        game.start();
        game.wait(100);
        // An OK button is there to press only after a refusal for good.
        EXPECT_EQ(game.answer("OK"), answer == refuse_for_good);
        enter_menu(game);
        // One event despite the further visit to the menu: a refusal is not followed by another
        // request in the same run. The second run does ask again.
        ASSERT_THAT(events, SizeIs(1));
        EXPECT_FALSE(events[0].has_permission);
        EXPECT_EQ(game.frame.utils.tables.loadTable("session.dat")["notifications"], false);
        EXPECT_THAT(game.stand_ins.android_notifications.scheduled, IsEmpty());
    }
}

TEST(Reminders, IosWaitsThreeMinutesInTheFirstRunOnly) {
    const TemporaryDirectory data;
    const TestOptions options{.target = "itunes", .device = ios_device(), .data = data.path()};
    {
        TestApp game(options);
        const auto& scheduled = game.stand_ins.ios_notifications.scheduled;
        game.start();
        game.skip(179);
        enter_menu(game);
        game.skip(1);
        game.notifications_init_blocked.block();
        enter_menu(game);
        game.wait(2000);
        // Covers both visits: the one at 179 seconds came too early, the one at 180 fell under the
        // block.
        EXPECT_THAT(scheduled, IsEmpty());
        enter_menu(game);
        game.wait(1000);
        EXPECT_THAT(scheduled, SizeIs(10));
    }
    TestApp game(options);
    IosNotificationsStandIn& ios = game.stand_ins.ios_notifications;
    game.start();
    // A later run needs neither the three minutes nor a visit to the menu; the reminders come
    // between 950 and 1050 ms.
    game.wait(950);
    EXPECT_THAT(ios.scheduled, IsEmpty());
    game.wait(100);
    ASSERT_THAT(ios.scheduled, SizeIs(10));
    EXPECT_EQ(ios.scheduled[0].options.badge, 1);

    // The badge is cleared on return, even after five seconds.
    ios.badge = 1;
    stay_away(game, 5);
    EXPECT_EQ(ios.badge, 0);
}

}  // namespace
}  // namespace fornelo
