/*
 * Checks consent handling on its three paths: no usable provider, Google's messaging platform and
 * sfbx. Each test sets what the simulated plugin reports, then compares the library's queries, the
 * result handed to the `init` callback and the native calls made.
 */
#include "services/lib_cmp.h"

#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

// Enough configuration to select sfbx; whether its plugin exists still depends on the device.
const Json with_sfbx{{"cmp_provider", "sfbx"}, {"cmp_sfbx_appkey", "key"}};

TEST(LibCmp, WithoutAProviderFailsAtOnceAndLetsAdsThrough) {
    struct Case {
        Json config;
        std::string info;
    };
    // The rows also fix the order of the checks. With both switches off, `show_cmp` gives the
    // reason; `force_show_rewarded` lifts the stop that `showAds` sets, so the check goes on to
    // the missing plugin.
    const Case cases[] = {
        {{{"show_cmp", false}, {"showAds", false}}, "CMP disabled"},
        {{{"showAds", false}}, "Ads disabled"},
        {{{"showAds", false}, {"force_show_rewarded", true}}, "CMP plugin not available"},
        {{{"cmp_provider", "sfbx"}, {"cmp_sfbx_appkey", ""}},
         "missing mivora_settings.cmp_sfbx_appkey"},
        {with_sfbx, "CMP plugin not available"},
        {{{"cmp_provider", "other"}}, "CMP disabled (bad provider)"},
    };
    for (const auto& [config, info] : cases) {
        SCOPED_TRACE(config.dump());
        TestFrame app({.config = config});
        EventLog<LibCmpEvent> events(app.events);
        LibCmp lib_cmp(app.frame);
        Json told;
        lib_cmp.init([&](const ConsentResult& result) {
            told = to_table(result);
            // The callback runs before the event is dispatched, and both happen inside `init`,
            // since nothing waits before the checks below.
            EXPECT_TRUE(events.empty());
        });
        EXPECT_EQ(told, (Json{{"result", "failed"}, {"info", info}}));
        EXPECT_EQ(events.size(), 1);
        EXPECT_TRUE(lib_cmp.can_display_ads());
        EXPECT_FALSE(lib_cmp.is_subject_to_gdpr() || lib_cmp.is_consent_given() ||
                     lib_cmp.is_consent_accepted());
    }
}

TEST(LibCmp, ReadsTheMessagingPlatformAnewAtEachQuery) {
    struct Case {
        std::string status;
        bool subject;
        bool accepted;
    };
    TestFrame app({.device = android_device()});
    // One library serves all rows, so an answer remembered from an earlier query would fail the
    // next row.
    const LibCmp lib_cmp(app.frame);
    for (const auto& [status, subject, accepted] :
         {Case{"REQUIRED", true, false}, Case{"OBTAINED", true, true},
          Case{"NOT_REQUIRED", false, true}, Case{"UNKNOWN", false, false}}) {
        SCOPED_TRACE(status);
        app.stand_ins.google_ump.consent_status = status;
        app.stand_ins.google_ump.ads_allowed = accepted;
        EXPECT_EQ(lib_cmp.is_subject_to_gdpr(), subject);
        EXPECT_EQ(lib_cmp.is_consent_given(), accepted);
        EXPECT_EQ(lib_cmp.is_consent_accepted(), accepted);
        EXPECT_EQ(lib_cmp.can_display_ads(), accepted);
    }
    // The last row left ads disallowed; without waiting for consent they may be shown anyway.
    app.mivora_settings.lib_ads_wait_consent = false;
    EXPECT_TRUE(lib_cmp.can_display_ads());
}

TEST(LibCmp, SfbxAddsTheGdprScopeToASuccessOnly) {
    TestFrame app({.debug = true, .device = ios_device(), .config = with_sfbx});
    app.stand_ins.sfbx.subject_to_gdpr = true;
    LibCmp lib_cmp(app.frame);
    std::vector<std::optional<bool>> scopes;
    // The GDPR scope stays true in both rounds, so the empty second value comes from the error
    // alone.
    for (const char* outcome : {"success", "error"}) {
        app.stand_ins.sfbx.init_result = outcome;
        lib_cmp.init([&](const ConsentResult& result) { scopes.push_back(result.is_gdpr); });
        app.wait(50);
    }
    EXPECT_THAT(scopes, ElementsAre(true, std::nullopt));
    const std::string init = R"(init({"app_key":"key","fullscreen":false}))";
    // Debug mode is set once, while each `init` reaches the plugin again.
    EXPECT_THAT(app.calls_to("sfbx"), ElementsAre("set_debug_mode(true)", init, init));
    EXPECT_TRUE(app.calls_to("google_ump").empty());
}

TEST(LibCmp, SfbxNeedsConsentOnlyUnderTheGdprAndAMissingOperationMeansNo) {
    TestFrame app({.device = ios_device(), .config = with_sfbx});
    SfbxStandIn& sfbx = app.stand_ins.sfbx;
    const LibCmp lib_cmp(app.frame);
    // With no answer about given consent, ads are allowed outside the GDPR and held back under it.
    sfbx.given.reset();
    EXPECT_TRUE(lib_cmp.can_display_ads());
    sfbx.subject_to_gdpr = true;
    EXPECT_FALSE(lib_cmp.can_display_ads());

    sfbx.given = true;
    sfbx.all_accepted.reset();
    // Given consent is enough for ads, even when the plugin can't tell whether everything was
    // accepted.
    EXPECT_TRUE(lib_cmp.can_display_ads());
    EXPECT_FALSE(lib_cmp.is_consent_accepted());
}

}  // namespace
}  // namespace fornelo
