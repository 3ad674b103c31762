/*
 * Checks how a remote configuration reply is fetched, judged and written into the live settings.
 * Each test sends a request through the simulated HTTP layer, answers it, and waits before reading
 * the one event that reports the outcome.
 */
#include "services/lib_remote_config.h"

#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

using Status = RemoteConfigEvent::Status;

TEST(RemoteConfig, MapsAReplyOntoTheSettings) {
    struct Case {
        std::string reply;
        std::string changes;
    };
    // Switches go by number: "1" and 1.0 turn one on, while 0, a list and even JSON true leave it
    // off. Delays take numbers or numeric texts. An unreadable banner delay falls back to the
    // configured 30, but an absent one gives 0. A `success` of 0 still counts as success.
    const Case cases[] = {
        {R"({"success": 0, "rd": null})", "{}"},
        {R"({"success": true, "rd": "1", "xp": 0, "mg": 1.0})",
         R"({"rateDialog": true, "show_crosspromo_icon": false, "more_mivora_games": true})"},
        {R"({"success": true, "rd": true, "xp": [1]})", R"({"show_crosspromo_icon": false})"},
        {R"({"success": true, "fod_ban": "120", "fod_not": 1.5, "fod_int": {}})",
         R"({"fo_delay_banner": 120, "fo_delay_notification": 1.5, "fo_delay_interstitial": 0})"},
        {R"({"success": true, "fod_ban": "soon"})", R"({"fo_delay_banner": 30})"},
    };
    for (const auto& [reply, changes] : cases) {
        SCOPED_TRACE(reply);
        TestFrame app(
            {.config = {{"fo_delay_interstitial", 9}, {"fo_delay_banner_default_value", 30}}});
        EventLog<RemoteConfigEvent> events(app.events);
        RemoteConfig config(app.frame, app.mivora_settings);
        config.get_config();
        // Status 304 is handled like a good reply, body included.
        app.http.answer("mivora_rc", {.status = 304, .response = reply});
        app.wait(50);

        // This is what a reply without usable keys gives: the interstitial delay keeps its
        // configured 9. The row's changes are laid over it, so `show_crosspromo_icon` is expected
        // only when the reply carries `xp`.
        Json expected{{"rateDialog", false},
                      {"fo_delay_notification", 0},
                      {"fo_delay_banner", 0},
                      {"fo_delay_interstitial", 9}};
        expected.update(Json::parse(changes));
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].status, Status::refresh);
        EXPECT_EQ(events[0].response, Json::parse(reply));
        EXPECT_EQ(events[0].settings, expected);
        // The event must report the same values that the live settings now hold.
        EXPECT_EQ(expected["fo_delay_banner"], *app.mivora_settings.fo_delay_banner);
        EXPECT_EQ(expected["rateDialog"], app.mivora_settings.rateDialog.is_true());
    }
}

TEST(RemoteConfig, AFailureIsAnnouncedAndChangesNothing) {
    const std::string unsuccessful = "unsuccessful config response";
    // A bad status outweighs a body that claims success. A false or absent `success` and a body
    // that isn't JSON share one message.
    const std::pair<HttpReply, std::string> cases[] = {
        {{.isError = true, .response = "Timed out"}, "Timed out"},
        {{.status = 500, .response = R"({"success": true})"}, "bad response code: 500"},
        {{.status = 200, .response = R"({"success": false, "fod_ban": 1})"}, unsuccessful},
        {{.status = 200, .response = "{}"}, unsuccessful},
        {{.status = 200, .response = "<html>"}, unsuccessful},
    };
    for (const auto& [reply, info] : cases) {
        SCOPED_TRACE(reply.response);
        TestFrame app;
        EventLog<RemoteConfigEvent> events(app.events);
        RemoteConfig config(app.frame, app.mivora_settings);
        config.get_config();
        app.http.answer("mivora_rc", reply);
        app.wait(50);
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].status, Status::error);
        EXPECT_EQ(events[0].info, info);
        // The third row carries a banner delay of 1, which must not slip through with the failure.
        EXPECT_FALSE(app.mivora_settings.fo_delay_banner);
    }
}

TEST(RemoteConfig, OnlyADebugBuildAsksTheLocalServerAndANewRequestReplacesTheOld) {
    for (const bool debug : {false, true}) {
        TestFrame app({.debug = debug});
        RemoteConfig config(app.frame, app.mivora_settings);
        config.get_config();
        // Outside a debug build the local mode has no effect on the address.
        config.set_mode(RemoteConfig::Mode::local);
        config.get_config();
        app.wait(50);
        ASSERT_EQ(app.http.requests.size(), 2);
        // The second request closes the first, so a late reply to the old one can't arrive after
        // the new one.
        EXPECT_FALSE(app.http.requests[0].open);
        EXPECT_THAT(app.http.requests[1].url,
                    testing::StartsWith(debug ? "http://development.fornelo.invalid/c/"
                                              : "https://server.fornelo.invalid/c/"));
    }
}

}  // namespace
}  // namespace fornelo
