/*
 * Runs the ad library from launch to its first loads and checks what reaches the outside: HTTP
 * requests, adapter calls and library events. A test configures an AdsRig, lets time pass with
 * wait, feeds it a settings record and then reads the calls back by operation with take. Since
 * take hands over what came since the previous take, the position of a wait between two takes is
 * part of what is checked.
 */
#include "ads_fixture.h"

namespace fornelo::ads_test {
namespace {

using enum Operation;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(AdStartup, SaysWhyItStaysOff) {
    const std::pair<Json, std::string_view> cases[] = {
        {{{"showAds", false}}, "ads_disabled"},
        {{{"ads_provider_mode", nullptr}}, "no_provider_mode"},
    };
    for (const auto& [config, info] : cases) {
        AdsRig rig(config);
        // The log is attached after the rig is built, so the event has to come during the wait and
        // not from the constructor.
        const EventLog<LibAdsV2Event> heard(rig.events);
        rig.wait(2000);
        EXPECT_THAT(heard, ElementsAre(LibAdsV2Event{"init", "ads_disabled", info}));
        EXPECT_THAT(rig.http.requests, IsEmpty());
    }
}

// Time alone must not start the library while consent is missing, and neither must a nudge. Once
// ads are allowed, either kind of nudge starts it.
TEST(AdStartup, WaitsForConsent) {
    const std::pair<const char*, std::function<void(AdsRig&)>> nudges[] = {
        {"the consent layer", [](AdsRig& rig) { rig.events.dispatch(LibCmpEvent{}); }},
        {"a request", [](AdsRig& rig) { EXPECT_FALSE(rig.lib_ads.show_interstitial("exit")); }},
    };
    for (const auto& [what, nudge] : nudges) {
        SCOPED_TRACE(what);
        AdsRig rig;
        rig.stand_ins.google_ump.ads_allowed = false;
        rig.wait(5000);
        nudge(rig);
        rig.wait(5000);
        EXPECT_THAT(rig.http.requests, IsEmpty());
        EXPECT_FALSE(rig.utils.ADID);

        rig.stand_ins.google_ump.ads_allowed = true;
        nudge(rig);
        // The second nudge finds the library already started: the count below must stay at one
        // request. No wait follows, so the request has to leave within the nudge itself.
        nudge(rig);
        EXPECT_EQ(rig.http.requests.size(), 1);
        EXPECT_TRUE(rig.utils.ADID);
    }
}

TEST(AdStartup, WaitsForTheAdQualitySdk) {
    AdsRig rig(Json{{"ironsource_adquality", true}}, "itunes");
    rig.stand_ins.ad_quality.delay = 60'000;
    rig.wait(60'000);
    // The SDK takes 60 s and just as much time has passed, yet nothing may be out. The request has
    // to follow within the next 2 s.
    EXPECT_THAT(rig.http.requests, IsEmpty());
    rig.wait(2000);
    EXPECT_EQ(rig.http.requests.size(), 1);
}

TEST(AdStartup, StartsAdaptersASecondApartAndLoadsAfterTheLast) {
    AdsRig rig(Json{{"ironsource_mediation", true}});
    rig.launch(record({hook("a"), hook("b")}));
    // The dot before "app" matches the question mark of the URL, which a bare "?" in a regex would
    // not.
    EXPECT_THAT(rig.http.requests[0].url,
                testing::MatchesRegex(".*/ads/get_settings_v3.php.app=fornelo&store=play&version=24"
                                      "&app_version=1.60&app_version_string=.*&build=.*&api=30"
                                      "&as=0&med=1"));
    EXPECT_THAT(rig.take(init), ElementsAre("a"));
    rig.wait(1000);
    EXPECT_THAT(rig.take(init), ElementsAre("b"));
    // Counted from the launch, "b" starts by 1 s; at 10.8 s nothing may have loaded, and at 11.1 s
    // "a" must have. Loading therefore begins about 10 s after the last adapter, not after the
    // first.
    rig.wait(9800);
    EXPECT_THAT(rig.take(load_interstitial), IsEmpty());
    rig.wait(300);
    EXPECT_THAT(rig.take(load_interstitial), ElementsAre("a"));
}

TEST(AdStartup, FallsBackOnTheBuiltInRecord) {
    const std::pair<HttpReply, bool> cases[] = {
        {{.isError = true}, false},
        {{.status = 404, .response = "<html>"}, true},
        {{.status = 200, .response = record({hook("a")}, {{"a", "another"}}).dump()}, true},
    };
    // In all three cases the built-in record takes over and nothing is saved. They differ in
    // last_update: a connection error leaves it unset, while a 404 or an unsuitable record sets it
    // like a download.
    for (const auto& [reply, counts_as_download] : cases) {
        AdsRig rig;
        rig.wait(1050);
        rig.http.answer("get_settings_v3", reply);
        rig.wait(8000);
        EXPECT_THAT(rig.take(load_interstitial), ElementsAre("fornelo_play"));
        EXPECT_FALSE(rig.lib_ads.interstitials.check_will_show_interstitial("minigame_exit", true));
        EXPECT_FALSE(rig.frame.utils.tables.fileExists("lib_ads_settings.json"));
        EXPECT_EQ(rig.lib_ads.mediation.data.get_data("last_update").is_number(),
                  counts_as_download);
    }
}

TEST(AdStartup, StartsAgainAfterALongSuspensionAndDownloadsWhenDue) {
    const struct {
        Seconds away;
        bool restarts;
        bool downloads;
    } cases[] = {{3600, false, false}, {3601, true, false}, {7200, true, true}};
    for (const auto& [away, restarts, downloads] : cases) {
        SCOPED_TRACE(away);
        AdsRig rig;
        rig.launch(record({hook("a1", {{"v", "7&x"}}), banner("a2")}, {{"uh", "2"}}));
        rig.wait(8000);
        rig.take(init);
        rig.take(load_banner);

        rig.stay_away(away);
        // A restart gives up the interstitial that was loaded; a shorter absence keeps it. The
        // limit is strict: 3600 s keeps it and 3601 s does not.
        EXPECT_EQ(rig.lib_ads.interstitials.is_interstitial_available(), !restarts);
        EXPECT_EQ(rig.serve(Json("nonsense")), downloads);
        // The "v" of the saved record, "7&x", must arrive escaped as 7%26x. Without a new download
        // the last request is still the one from the launch, sent before that record was known.
        EXPECT_EQ(rig.http.requests.back().url.find("&version=7%26x&") != std::string::npos,
                  downloads);
        rig.wait(8000);
        for (const Operation operation : {destroy_banner, init, load_banner}) {
            EXPECT_EQ(rig.take(operation).size(), restarts ? 1 : 0);
        }
        EXPECT_EQ(rig.watch_interstitial(), "a1") << "the saved record";
    }
}

TEST(AdStartup, StartsEveryWalkAfreshWithANewRecord) {
    AdsRig rig;
    // Loads get no answer, so a walk stays at its first hook and "b1" to "b4" are not reached.
    rig.on_load = [](const Hook&) {};
    const Json settings = record({hook("a1"), hook("b1"), banner("a2"), banner("b2"), video("a3"),
                                  video("b3"), panel("a4"), panel("b4")});
    rig.launch(settings);
    rig.wait(10'000);
    const std::pair<Operation, Texts> first_loads[] = {{load_interstitial, {"a1"}},
                                                       {load_banner, {"a2"}},
                                                       {load_rewarded_video, {"a3"}},
                                                       {load_panel, {"a4"}}};
    for (const auto& [load, first] : first_loads) {
        EXPECT_EQ(rig.take(load), first) << "before";
    }

    // Each walk now waits for its first hook: a pass that it kept would end at once.
    rig.lib_ads.startup.get_remote_settings();
    EXPECT_TRUE(rig.serve(settings));
    rig.wait(10'000);
    for (const auto& [load, first] : first_loads) {
        EXPECT_EQ(rig.take(load), first) << "after";
    }
}

}  // namespace
}  // namespace fornelo::ads_test
