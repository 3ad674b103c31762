/*
 * Checks the Singular wrapper: starting the SDK, counting displayed ads in `singular.json`,
 * forwarding analytics events and handing over impressions. The tests read the native calls that
 * reached the simulated SDK, and often the stored record too. What the record holds before `init`
 * decides which events are sent again.
 */
#include "services/lib_singular.h"

#include <gmock/gmock.h>

#include "frame/ad_events.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The events that reached the SDK since the last call, each as its name and its data.
std::vector<std::string> take_events(TestFrame& app) {
    std::vector<std::string> events;
    // Taking the list empties it of all native calls, not just Singular's, so a later check sees
    // only what follows.
    for (const NativeCall& call : std::exchange(app.native_calls, {})) {
        if (call.extension == "singular" && call.call == "log_event") {
            // Name and data are joined without a separator; an event without data is just its
            // name.
            events.push_back(call.args[0].value("name", "") + call.args[0].value("data", ""));
        }
    }
    return events;
}

// Each call counts as one more displayed ad for a library that has been initialised.
void display_house_ad(TestFrame& app) {
    app.events.dispatch(InterstitialEvent{{.action = AdAction::displayed, .provider = "mivora"}});
}

TEST(LibSingular, StartsOnceAndPassesTheLimitOnlyWhenItIsGiven) {
    TestFrame app({.debug = true, .device = android_device()});
    // An existing record, even an empty one, keeps `first_open` from being logged, which leaves
    // the call list short.
    ASSERT_TRUE(app.files.write("singular.json", "{}"));
    LibSingular lib_singular(app.frame);
    lib_singular.init({});
    // The second `init` is ignored together with its limit, so no call that sets the limit
    // appears.
    lib_singular.init({.limit_data_sharing = true});
    EXPECT_THAT(
        app.calls_to("singular"),
        ElementsAre("SetDebugMode(true)", R"(init({"api_key":"mivora_3c91d07b","logging":true}))",
                    "get_limit_data_sharing()"));
    // The SDK receives the secret, but neither the recorded call above nor the printed output
    // shows it.
    EXPECT_EQ(app.stand_ins.singular.api_secret, app.mivora_settings.singular_secret);
    EXPECT_FALSE(app.has_printed(*app.mivora_settings.singular_secret));
}

TEST(LibSingular, DoesNothingWithoutTheSdkOrItsCredentials) {
    // Each round sets one setting to null; any of them is enough to stop both the events and the
    // record.
    for (const char* missing : {"singular_enabled", "nativeBuild", "singular_secret"}) {
        SCOPED_TRACE(missing);
        TestFrame app({.device = android_device(), .config = {{missing, nullptr}}});
        LibSingular lib_singular(app.frame);
        lib_singular.init({});
        display_house_ad(app);
        EXPECT_THAT(take_events(app), IsEmpty());
        EXPECT_FALSE(app.files.exists("singular.json"));
    }
}

TEST(LibSingular, CarriesOnFromWhateverRecordItFinds) {
    struct Case {
        std::string stored;
        std::vector<std::string> events;
        int count;
    };
    const std::string first_open = R"(first_open{"_timestamp":1800000000})";
    // Events are due at the first and fifth ad. From 4 the count goes to 5, and the first event is
    // made up for as it was never marked. From 1 with the mark set it goes to 2 and nothing is
    // sent. A damaged counter restarts at 1 without repeating `first_open`; a record that can't be
    // read as an object repeats that as well.
    const Case cases[] = {
        {R"({"ads_counter": {"cnt": 4}})", {"ads_displayed_01", "ads_displayed_05"}, 5},
        {R"({"ads_counter": {"cnt": 1, "ads_displayed_01": true}})", {}, 2},
        {R"({"ads_counter": [7]})", {"ads_displayed_01"}, 1},
        {R"({"ads_counter": {"cnt": -1e300}})", {"ads_displayed_01"}, 1},
        {R"({"ads_counter": {"cnt)", {first_open, "ads_displayed_01"}, 1},
        {"7", {first_open, "ads_displayed_01"}, 1},
    };
    for (const auto& [stored, events, count] : cases) {
        SCOPED_TRACE(stored);
        TestFrame app({.device = android_device()});
        ASSERT_TRUE(app.files.write("singular.json", stored));
        LibSingular lib_singular(app.frame);
        lib_singular.init({});
        display_house_ad(app);
        EXPECT_EQ(take_events(app), events);
        EXPECT_EQ(app.frame.utils.tables.loadTable("singular.json")["ads_counter"]["cnt"], count);
    }
}

TEST(LibSingular, ForwardsListedAnalyticsEventsWithBareValuesUntilItIsStopped) {
    TestFrame app({.device = android_device(),
                   .config = {{"singular_forwarded_events", Json::array({"baked"})}}});
    Analytics& analytics = app.frame.utils.analytics;
    LibSingular lib_singular(app.frame);
    lib_singular.init({});
    lib_singular.start(true);
    // Drops `first_open` from `init`, so that only forwarded events are compared.
    take_events(app);

    // The typed wrapper must be gone on arrival: `burnt` is a plain false. A timestamp is added
    // here, whereas the next event keeps its own 5.
    analytics.logEvent("baked", {{"burnt", typed_value(false, "boolean")}, {"toppings", 3}});
    analytics.logEvent("baked", {{"_timestamp", 5}});
    analytics.logEvent("eaten", {{"bites", 9}});
    // Once stopped, even a listed event stays out of the SDK.
    lib_singular.start(false);
    analytics.logEvent("baked", {});
    EXPECT_THAT(take_events(app),
                ElementsAre(R"(baked{"_timestamp":1800000000,"burnt":false,"toppings":3})",
                            R"(baked{"_timestamp":5})"));
}

TEST(LibSingular, HandsOverImpressionsWithoutInit) {
    const Json impression{{"revenue", 2}};
    TestFrame app({.device = android_device()});
    LibSingular lib_singular(app.frame);
    EXPECT_TRUE(lib_singular.log_impression("ironsource", impression));
    EXPECT_TRUE(lib_singular.log_impression("admob", impression));
    // An unknown network, an empty impression and an SDK that takes none all give false and leave
    // no call behind.
    EXPECT_FALSE(lib_singular.log_impression("vungle", impression));
    EXPECT_FALSE(lib_singular.log_impression("admob", {}));
    app.stand_ins.singular.takes_impressions = false;
    EXPECT_FALSE(lib_singular.log_impression("admob", impression));
    EXPECT_THAT(app.calls_to("singular"),
                ElementsAre("SetDebugMode(false)", R"(log_impression_ironsource({"revenue":2}))",
                            R"(log_impression_admob({"revenue":2}))"));
}

TEST(LibSingular, InTheSimulatorOnlyWarnsButKeepsTheRecord) {
    // The default frame acts as the simulator, where the record is still written although no event
    // can be sent.
    TestFrame app;
    LibSingular lib_singular(app.frame);
    lib_singular.init({});
    EXPECT_TRUE(app.has_printed("WARNING: Singular.log_event not available on simulator"));
    EXPECT_EQ(app.frame.utils.tables.loadTable("singular.json")["first_open"], app.clock.now());
    EXPECT_FALSE(lib_singular.log_impression("admob", Json::object()));
}

}  // namespace
}  // namespace fornelo
