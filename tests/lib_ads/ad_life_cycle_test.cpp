/*
 * Follows the ad library from start to restart with a scripted server, scripted ad networks and a
 * clock under the tests' control. A test serves a settings record, lets time pass and reads the
 * calls that reached the networks. Taking the calls also empties the list, so each check sees only
 * what is new since the last one.
 */
#include <gmock/gmock.h>

#include "scripted_ads.h"

namespace fornelo {
namespace {

using testing::EndsWith;

// Only the first entry has a "v"; its 7 is what a later request sends as the version.
const Json two_networks = Json::parse(R"([{"p":"a","v":"7"},{"p":"b"}])");

void suspend_for(ScriptedAds& ads, Seconds time) {
    ads.send(SystemEvent::Type::applicationSuspend);
    // Skips the whole absence in one jump between the two events.
    ads.virtual_clock.skip(time);
    ads.send(SystemEvent::Type::applicationResume);
}

TEST(AdStartup, WaitsForConsentThenStartsTheAdaptersASecondApart) {
    ScriptedAds ads;
    ads.stand_ins.google_ump.ads_allowed = false;
    // False because there is no request to answer while consent is missing.
    EXPECT_FALSE(ads.serve({}));

    ads.stand_ins.google_ump.ads_allowed = true;
    ads.lib_cmp.init({});
    ASSERT_TRUE(ads.serve(ScriptedAds::record_of(two_networks)));
    EXPECT_THAT(ads.http.requests.back().url,
                EndsWith("/ads/"
                         "get_settings_v3.php?app=fornelo&store=play&version=24&app_version=1.60&"
                         "app_version_string=1.60&build=unknown&api=30&as=0"));
    ads.wait(500);
    EXPECT_EQ(ads.take_calls(), "a.init");
    ads.wait(7400);
    EXPECT_EQ(ads.take_calls(), "b.init");
    ads.wait(200);
    EXPECT_EQ(ads.take_calls(), "a.load_interstitial");
    EXPECT_TRUE(ads.files.exists("adid.json"));
}

TEST(AdStartup, ARecordThatIsNotValidIsNotSavedAndTheBuiltInOneServes) {
    // In turn: not an object, another app, another store, a hook that is not an object, and a hook
    // without its "ty".
    for (const char* record :
         {"[]", R"({"a":"other","s":{"play":[]}})", R"({"a":"fornelo","s":{"itunes":[]}})",
          R"({"a":"fornelo","s":{"play":[3]}})",
          R"({"a":"fornelo","s":{"play":[{"p":"a","pid":"","pr":1}]}})"}) {
        ScriptedAds ads;
        ads.lib_cmp.init({});
        ASSERT_TRUE(ads.serve(Json::parse(record)));
        ads.wait(8000);
        EXPECT_EQ(ads.take_calls(), "mivora.init mivora.load_interstitial") << record;
        EXPECT_FALSE(ads.files.exists("lib_ads_settings.json"));
        EXPECT_THAT(ads.lib_ads.mediation.hook_names, testing::Contains("step_6"));
    }
}

TEST(AdStartup, StartsAgainAfterAnHourAwayAndDownloadsWhenTheRecordIsOld) {
    ScriptedAds ads;
    ads.start(two_networks);
    ads.take_calls();

    // Exactly an hour is not yet enough for a new start; one second more is.
    suspend_for(ads, 3600);
    ads.wait(2000);
    EXPECT_EQ(ads.take_calls(), "");

    suspend_for(ads, 3601);
    // The record is only about two hours old, so the networks start again without a download.
    EXPECT_FALSE(ads.serve({}));
    EXPECT_EQ(ads.take_calls(), "a.init b.init");

    suspend_for(ads, 4 * 3600);
    // An empty object is no valid record, so the download changes nothing and the saved networks
    // go on serving.
    EXPECT_TRUE(ads.serve({}));
    EXPECT_THAT(ads.http.requests.back().url, testing::HasSubstr("&version=7&"));
    ads.wait(11'000);
    EXPECT_EQ(ads.show_interstitials(2), "a b") << "the saved record";
}

}  // namespace
}  // namespace fornelo
