// What single networks do beyond their facts.

#include <gmock/gmock.h>

#include "adapter_bench.h"
#include "engine/io/crypto.h"
#include "lib_ads/adapters/lib_ads_adcolony.h"
#include "lib_ads/adapters/lib_ads_admob.h"
#include "lib_ads/adapters/lib_ads_ironsource.h"

namespace fornelo {
namespace {

using enum SystemEvent::Type;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The tests share this hook and copy it before they change a field. In the calls expected below it
// appears with the ids P, S and T and with top as its place.
const Hook hook = AdapterBench::hook();

/// The plugin calls of an `init`, without those made when the plugin is loaded.
std::string calls_of_init(const std::string& provider, const BenchOptions& options,
                          const InitParams& params = AdapterBench::ids()) {
    AdapterBench bench(provider, options);
    bench.adapter();
    // Empties the log once the adapter has been made, so that the take at the end holds what
    // `init` alone has called.
    bench.take();
    bench.adapter().init(params);
    return bench.take();
}

// Runs `init` under different settings and looks into the log for the calls that must follow from
// them.
TEST(AdapterStart, FollowsTheSettings) {
    // A row names only the settings that matter to it, and its last text is a piece of the log,
    // not the whole. Two rows that differ in one setting show what it does: with
    // `ironsource_demandOnly` off, the sixth argument of ironsource's `init` turns from true to
    // false. In the same way admob's last argument is true for the default target and false for
    // amazon, though `admob_mediation` is on in both.
    const std::tuple<std::string, BenchOptions, std::string> cases[] = {
        {"ironsource", {.config = {{"banners_disabled", true}}}, "set_banners_enabled(false)"},
        {"ironsource",
         {.config = {{"ironsource_mediation", false}}},
         "set_banners_enabled(false) enable_impression_listener(true) "
         "init(P,true,false,false,true,true,"},
        {"ironsource",
         {.config = {{"ironsource_mediation", false}, {"ironsource_demandOnly", false}}},
         "init(P,true,false,false,true,false,"},
        {"ironsource",
         {.config = {{"ironsource_rv_manual_mode", false},
                     {"ironsource_level_play_listeners", true},
                     {"max_banner_width", 400}}},
         "set_rv_manual_mode(false) set_level_play_listeners(true) set_banners_enabled(true) "
         "set_max_banner_width(400)"},
        {"ironsource", {.config = {{"banner_sticker", 0}}}, "set_auto_banner_sticker(false,0)"},
        {"admob", {.config = {{"admob_mediation", true}}}, "init(S,true,false,true)"},
        {"admob", {"amazon", {{"admob_mediation", true}}}, "init(S,true,false,false)"},
        {"fyber", {"itunes"}, "Fyber(init,P,S)"},
    };
    for (const auto& [provider, options, calls] : cases) {
        // The settings are printed with a failure, since the provider alone would not tell the
        // many ironsource rows apart.
        EXPECT_THAT(calls_of_init(provider, options), HasSubstr(calls)) << options.config;
    }
    EXPECT_THAT(calls_of_init("ironsource", {.debug = false}), Not(HasSubstr("check_integration")));
    // This is compared as a whole, so any further call that `init` made with the parental gate off
    // would fail it.
    EXPECT_EQ(calls_of_init("superawesome", {.config = {{"parental_gate", false}}}),
              "init() set_test_mode(true)");
    EXPECT_EQ(calls_of_init("vungle", {}, {.pid = "P", .sids = {"S"}, .restrict_device_id = false}),
              "init(P,[S],true,false,false,true)");
    // When panel is the one type asked for, the key must be missing altogether, not merely hold an
    // empty list.
    EXPECT_THAT(calls_of_init("appodeal", {}, {.pid = "P", .types = {"panel"}}),
                Not(HasSubstr("supportedAdTypes")));
}

// Loads a banner twice for some networks, once from a hook that carries its own place and size and
// once from the plain hook, so that the source of each argument can be told from its value.
TEST(AdapterBanners, TakeTheirPlaceAndSizeFromTheHookThenFromTheSettings) {
    // These differ from the values in `own` and from the width of the screen at 360. So 300 in a
    // call can only have come from here, 280 only from the hook and 360 only from the screen.
    const Json sizes{{"banner_size", "SMART"}, {"banner_width", 300}, {"banner_height", 90}};
    Hook own = hook;
    own.yAlign = "bottom";
    own.banner_size = "LARGE";
    own.size = "big";
    own.banner_width = 280;
    own.banner_height = 100;
    own.margin = 8;
    Hook calculated = own;
    // The size named CALCULATED overrules the numbers beside it: mintegral gets 360 by 50, the
    // width of the screen, although the hook still says 280 by 100.
    calculated.banner_size = "CALCULATED";

    // The networks don't fall back alike. For the plain hook ironsource takes name, width and
    // height from the settings (SMART, 300, 90), while admob, huawei and mintegral take the name
    // alone and give 360 by 50 or 320 by 50. The margin of 8 is passed on by ironsource. The last
    // three rows pass `size`, here big, in place of `banner_size`.
    const std::tuple<std::string, Hook, std::string> cases[] = {
        {"ironsource", own, "load_banner(S,bottom,LARGE,280,100,8)"},
        {"ironsource", hook, "load_banner(S,top,SMART,300,90)"},
        {"admob", own, "load_banner(P,true,false,true,bottom,portrait,LARGE,280,100,0)"},
        {"admob", hook, "load_banner(P,true,false,true,top,portrait,SMART,360,50,0)"},
        {"huawei", own, "load_banner(P,bottom,LARGE,280,100)"},
        {"huawei", hook, "load_banner(P,top,SMART,320,50)"},
        {"mintegral", own, "load_banner(S,T,bottom,LARGE,280,100)"},
        {"mintegral", hook, "load_banner(S,T,top,SMART,320,50)"},
        {"mintegral", calculated, "load_banner(S,T,bottom,CALCULATED,360,50)"},
        {"fyber", own, "load_banner(bottom,portrait)"},
        {"appodeal", own, "show(banner,{yAlign:bottom})"},
        {"avocarrot", own, "load_banner(P,bottom,big)"},
        {"onemobile", own, "load_banner(P,S,bottom,big)"},
        {"smaato", own, "load_banner(P,S,bottom,big)"},
    };
    for (const auto& [provider, banner, call] : cases) {
        AdapterBench bench(provider, {.config = sizes, .screen = {360, 480}});
        bench.start().load_banner(banner);
        EXPECT_THAT(bench.take(), HasSubstr(call)) << provider;
    }
}

// The same inset is given to both targets. On play 20.3 reaches the plugin as the whole number 41,
// about twice as much on this screen, and on itunes it is left at 0.
TEST(AdapterBanners, AdmobKeepsBelowAnAndroidNotch) {
    for (const auto& [target, pixels] : {std::pair{"play", 41}, {"itunes", 0}}) {
        AdapterBench bench("admob", {.target = target, .screen = {640, 960}, .insets = {20.3}});
        bench.start().load_banner(hook);
        // The pixels are the last argument of the call, so the end of the log is enough.
        EXPECT_THAT(bench.take(), EndsWith(fmt::format(",{})", pixels)));
    }
}

// Turns `banners_disabled` on for four networks and makes all four banner calls on each.
TEST(AdapterBanners, OnlyIronsourceAndHuaweiLookAtTheSwitch) {
    for (const auto& [provider, obeys] : {std::pair{"ironsource", true},
                                          {"huawei", true},
                                          {"fyber", false},
                                          {"mintegral", false}}) {
        AdapterBench bench(provider, {.config = {{"banners_disabled", true}}});
        // Starting leaves nothing in the log, so what is found there afterwards comes from the
        // banner calls.
        PluginAdapter& adapter = bench.start();
        adapter.load_banner(hook);
        adapter.hide_banner(hook);
        adapter.show_banner(hook);
        adapter.destroy_banner(hook);
        // A network that obeys must do both things, call no plugin and print the reason. One that
        // doesn't obey must still reach its plugin and print nothing about it.
        EXPECT_EQ(bench.take().empty(), obeys) << provider;
        EXPECT_EQ(bench.has_printed("banners disabled"), obeys) << provider;
    }
}

// Posts impressions from the plugin and checks which of two receivers hears of them, analytics
// through an event and attribution through a call to singular.
TEST(Ironsource, ImpressionsGoWhereTheSettingsSay) {
    // What analytics must get for the one good impression below. `adNetwork` becomes `ad_source`,
    // `adUnit` becomes `ad_format`, `instanceName` becomes `ad_unit_name` and `revenue` becomes
    // `value`. The platform and the currency are not in the data, so the adapter adds them itself.
    const Json logged = Json::parse(R"({
        "ad_platform": {"value": "ironSource", "kind": "string"},
        "ad_source": {"value": "net", "kind": "string"},
        "ad_format": {"value": "unit", "kind": "string"},
        "ad_unit_name": {"value": "name", "kind": "string"},
        "currency": {"value": "USD", "kind": "string"},
        "value": {"value": 0.0012, "kind": "double"}})");
    // Both receivers are on by default. Either `singular_enabled` or ironsource's own switch is
    // enough to silence attribution, and neither of them touches analytics.
    const std::tuple<Json, bool, bool> cases[] = {
        {Json::object(), true, true},
        {{{"singular_enabled", false}}, true, false},
        {{{"ironsource_impressions_log_singular", false}}, true, false},
        {{{"ironsource_impressions_log_firebase", false}}, false, true},
    };
    for (const auto& [config, to_analytics, to_attribution] : cases) {
        SCOPED_TRACE(config.dump());
        AdapterBench bench("ironsource", {.config = config});
        bench.start();
        // The log has to exist before the posts, as it can't collect events that were dispatched
        // earlier.
        EventLog<AnalyticsEvent> events(bench.engine.events);
        // Of the four impressions posted, three are unusable: one without data, one with broken
        // JSON and one whose JSON is a number. They must be dropped quietly, so the counts below
        // are 1 at most.
        bench.post({.name = "IronsourceImpressionEvent"});
        for (const char* data :
             {"{broken", "7",
              R"({"adNetwork":"net","adUnit":"unit","instanceName":"name","revenue":0.0012})"}) {
            bench.post({.name = "IronsourceImpressionEvent", .impressionData = data});
        }
        EXPECT_EQ(bench.journal.calls_to("singular").size(), to_attribution ? 1 : 0);
        ASSERT_EQ(events.size(), to_analytics ? 1 : 0);
        for (const AnalyticsEvent& event : events) {
            EXPECT_EQ(event.log_name, "ad_impression");
            EXPECT_EQ(event.log_params, logged);
        }
    }
}

// The device is named to the plugin by the MD5 of its vendor id, and a debug build does this by
// itself once ironsource reports that it has started.
TEST(Ironsource, OnlyADebugBuildMakesItselfATestDevice) {
    const std::string call = "enable_admob_test_mode(" + md5_hex(ios_device().vendor_id) + ")";
    for (const bool debug : {true, false}) {
        AdapterBench bench("ironsource", {.target = "itunes", .debug = debug});
        // The cast reaches methods that belong to this one adapter. Being a cast to a reference,
        // it throws if the bench has made another type.
        auto& adapter = dynamic_cast<LibAdsIronsource&>(bench.start());
        bench.post({"IronsourceInit"});
        // The event is posted a second time to show that the device is registered just once.
        bench.post({"IronsourceInit"});
        EXPECT_EQ(bench.take(), debug ? call : "");

        // Called by hand, the method works in both kinds of build, but outside a debug build it
        // also prints a warning. Switching off is the same plugin call without an id.
        adapter.enable_admob_test_mode(true);
        adapter.enable_admob_test_mode(false);
        EXPECT_EQ(bench.take(), call + " enable_admob_test_mode()");
        EXPECT_EQ(bench.has_printed("ADMOB TEST MODE IN PRODUCTION BUILD"), !debug);
    }
}

// The setting is on in both halves, so the kind of build alone decides whether `start` puts the
// button up.
TEST(Ironsource, TheTestSuiteButtonIsForDebugBuilds) {
    AdapterBench release("ironsource",
                         {.config = {{"ironsource_test_suite", true}}, .debug = false});
    release.start();
    EXPECT_FALSE(release.shows("IS Test Suite"));

    AdapterBench bench("ironsource", {.config = {{"ironsource_test_suite", true}}});
    // Asking for the button again must not add a second one, which is why the next line counts
    // them.
    dynamic_cast<LibAdsIronsource&>(bench.start()).load_test_suite(true);
    EXPECT_EQ(bench.all("IS Test Suite").size(), 1);
    bench.tap("IS Test Suite");
    EXPECT_EQ(bench.take(), "enable_test_suite(true) launch_test_suite()");
}

// Each kind of ad has its own wait, and a new load of the same kind begins that wait afresh. When
// the wait runs out, the adapter asks the plugin whether the ad is there and reports the answer as
// a preload event.
TEST(Vungle, OnIosALoadThatIsNeverAnsweredIsLookedIntoAfterFifteenSeconds) {
    AdapterBench bench("vungle", {"itunes"});
    PluginAdapter& adapter = bench.start();
    adapter.load_interstitial(hook);
    adapter.load_rewarded_video(hook);
    bench.wait(10'000);
    // This second load, at 10 s, moves the check of the video from 15 s to 25 s. The interstitial
    // stays due at 15 s.
    adapter.load_rewarded_video(hook);
    bench.take();
    // The time is now 14.9 s, just short of the first check.
    bench.wait(4900);
    EXPECT_EQ(bench.take(), "");
    // Now it is 24.9 s. The interstitial was checked at 15 s, and the video, due at 25 s, must not
    // be in the log yet.
    bench.wait(10'000);
    EXPECT_EQ(bench.take(), "is_interstitial_loaded(S) <interstitial_event preload true>");
    // From here on the plugin says that nothing is loaded, so the check of the video ends in a
    // failed preload.
    bench.ready = false;
    bench.wait(30'000);
    EXPECT_EQ(bench.take(), "is_video_loaded(S) <video_event preload false>");
}

// Loads both kinds of ad, lets something happen after 5 s and then looks at what is still checked
// once the 15 s have passed.
TEST(Vungle, AnAnswerOrTheExitEndsTheWaitAndAndroidHasNone) {
    const auto answer = [](const char* type, const char* status) {
        // Captures by copy, as the returned function runs after `answer` has returned. The
        // pointers stay good because they point to string literals.
        return [=](AdapterBench& bench) { bench.post({"VungleEvent", "vungle", type, status}); };
    };
    // An answer ends the wait of its own kind only, whether it brings an ad or says noads, so the
    // other kind is still checked. The exit ends both waits.
    const std::tuple<std::string, std::function<void(AdapterBench&)>, std::string> cases[] = {
        {"itunes", answer("interstitial", "loaded"),
         "is_video_loaded(S) <video_event preload true>"},
        {"itunes", answer("rewardedVideo", "noads"),
         "is_interstitial_loaded(S) <interstitial_event preload true>"},
        {"itunes", [](auto& bench) { bench.adapter().onSystemEvent({applicationExit}); }, ""},
        {"play", [](auto&) {}, ""},
    };
    for (const auto& [target, meanwhile, later] : cases) {
        AdapterBench bench("vungle", {target});
        bench.start().load_interstitial(hook);
        bench.adapter().load_rewarded_video(hook);
        bench.wait(5000);
        meanwhile(bench);
        // Drops the calls and events that the answer itself caused, so that `later` holds only
        // what the timers do.
        bench.take();
        bench.wait(20'000);
        EXPECT_EQ(bench.take(), later);
    }
}

// The adapter asks the plugin's cache and reports a failure within the load itself, without
// waiting for an event. For a banner the failure is told as a show, not as a preload.
TEST(Appodeal, AnEmptyCacheIsANoFillAtOnce) {
    AdapterBench bench("appodeal");
    bench.ready = false;
    bench.start().load_interstitial(hook);
    bench.adapter().load_rewarded_video(hook);
    bench.adapter().load_banner(hook);
    EXPECT_EQ(bench.take(),
              "isLoaded(interstitial) <interstitial_event preload false> "
              "isLoaded(rewardedVideo) <video_event preload false> "
              "isLoaded(banner,{yAlign:top}) <banner_event show false>");
}

// With test ids on, the slots from the settings go to the plugin instead of the hook's own ids. A
// single text serves as well as a list.
TEST(Huawei, TestSlotsTakeThePlaceOfTheHooks) {
    const Json slots{
        {"interstitial", Json::array({"one", "two"})}, {"rewarded", "video"}, {"banner", "strip"}};
    AdapterBench bench("huawei",
                       {.config = {{"huawei_ads_test_ids", true}, {"huawei_test_slots", slots}}});
    PluginAdapter& adapter = bench.start();
    // The list is gone through in turn and begins again at its end. The empty hook makes no call
    // and uses up no slot, so four loads give one, two, one.
    for (const Hook& next : {hook, Hook{}, hook, hook}) {
        adapter.load_interstitial(next);
    }
    // A video without an id is passed over too, so these two loads make one call. The banner below
    // is loaded even from an empty hook.
    adapter.load_rewarded_video({});
    adapter.load_rewarded_video(hook);
    adapter.load_banner({});
    EXPECT_EQ(bench.take(),
              "load_interstitial(one) load_interstitial(two) load_interstitial(one) "
              "load_video(video) load_banner(strip,top,BANNER,320,50)");
}

// The zones arrive as one text with commas, and the empty pieces between and after the commas are
// dropped: "a,,b," gives a and b.
TEST(AdColony, SplitsItsZonesAndOnIosSetsTheTestModeOnlyOnceStarted) {
    AdapterBench bench("adcolony", {"itunes"});
    bench.adapter().init({.pid = "P", .sid = "a,,b,"});
    EXPECT_THAT(bench.take(), EndsWith("init(P,[a,b],true,false)"));
    // `init` was the last call in the log, so the test mode had not been set after it. The
    // plugin's report of success is what brings that call.
    bench.post({"AdColonyEvent", "adcolony", "init", "success"});
    EXPECT_EQ(bench.take(), "set_test_mode(true)");
    dynamic_cast<LibAdsAdcolony&>(bench.adapter()).set_test_mode(false);
    EXPECT_EQ(bench.take(), "set_test_mode(false)");
}

// The empty hook has no unit and makes no call, so the log holds one load and one show.
TEST(Admob, NativeAdsNeedAUnitAndAPluginThatHasThem) {
    AdapterBench bench("admob");
    auto& adapter = dynamic_cast<LibAdsAdmob&>(bench.start());
    adapter.load_native_ad({});
    adapter.load_native_ad(hook);
    adapter.show_native_ad();
    EXPECT_EQ(bench.take(), "load_native_ad(P,true,false,true,top,portrait) show_native_ad()");

    // The function is taken away after the start, so the adapter has to look for it at the time of
    // the load.
    bench.lacks = {"load_native_ad"};
    adapter.load_native_ad(hook);
    EXPECT_EQ(bench.take(), "");
    EXPECT_TRUE(bench.has_printed("load_native_ad: no native ads implementation"));
}

TEST(Admob, TheAdInspectorButtonIsForDebugBuildsAndGoesWhereItIsTold) {
    AdapterBench release("admob", {.debug = false});
    // The adapter is made but not started, since the button doesn't depend on `init`.
    auto& in_release = dynamic_cast<LibAdsAdmob&>(release.adapter());
    EXPECT_EQ(in_release.generate_ad_inspector_button(), nullptr);
    // The second argument forces the button in a release build. Without a group it goes straight
    // onto the stage.
    const PushButton* forced =
        in_release.generate_ad_inspector_button({.position = {10, 20}}, true);
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->parent(), &release.engine.stage);
    EXPECT_EQ(forced->content_bounds(), Box::around({10, 20}, {150, 30}));

    AdapterBench debug("admob");
    Group& group = debug.engine.stage.add<Group>();
    auto& in_debug = dynamic_cast<LibAdsAdmob&>(debug.adapter());
    PushButton* button = in_debug.generate_ad_inspector_button({.group = &group});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), &group);
    EXPECT_EQ(button->label(), "Ad Inspector");
    // Clears what making the adapter has logged, so that the tap alone accounts for the next take.
    debug.take();
    button->tap();
    EXPECT_EQ(debug.take(), "open_ad_inspector()");
}

// The setting is the same for both stores, so the target alone decides which plugin is loaded.
TEST(Admob, MediatesOnlyOnPlay) {
    for (const auto& [target, loaded] :
         {std::pair{"play", "mediation plugin"}, {"amazon", "plugin"}}) {
        AdapterBench bench("admob", {target, {{"admob_mediation", true}}});
        bench.start();
        EXPECT_EQ(bench.loaded, loaded);
    }
}

// The consent is changed after the adapter has been made and before `init`, so `init` must read it
// then and not rely on an earlier copy.
TEST(InMobi, TakesTheConsentAsItStandsAtItsStart) {
    AdapterBench bench("inmobi");
    PluginAdapter& adapter = bench.adapter();
    bench.utils.gdpr_consent = false;
    bench.utils.gdpr_request = true;
    adapter.init({});
    EXPECT_THAT(bench.take(), EndsWith("init(ACCOUNT,false,1,true)"));
}

// With no video ready, a show must leave no action behind, since nothing was seen.
TEST(Mintegral, LogsOnlyTheVideosThatItShows) {
    AdapterBench bench("mintegral");
    bench.ready = false;
    bench.start().show_rewarded_video(hook);
    EXPECT_EQ(bench.take_actions(), "");
}

// A suspend gives no command here, while the exit destroys the banner. The show is passed on
// although no video was loaded first.
TEST(Fyber, OnIosItGivesCommandsToTheMakersModule) {
    AdapterBench bench("fyber", {"itunes"});
    PluginAdapter& adapter = bench.start();
    adapter.load_interstitial(hook);
    adapter.show_rewarded_video(hook);
    adapter.load_banner(hook);
    adapter.onSystemEvent({applicationSuspend});
    adapter.onSystemEvent({applicationExit});
    EXPECT_EQ(bench.take(),
              "Fyber(load_interstitial) Fyber(show_video) Fyber(create_banner,top,portrait) "
              "Fyber(destroy_banner)");
}

/// The commands that an adapter gives on Windows, from its start to the app's exit.
std::string windows_commands(const std::string& provider, const Json& config = Json::object()) {
    // Here the bench plays the Windows host itself, so the commands are logged as they are given.
    // The last Windows test leaves this out and sees the events made from them.
    AdapterBench bench(provider, {.target = "windows", .config = config, .as_windows_host = true});
    PluginAdapter& adapter = bench.adapter();
    adapter.init(AdapterBench::ids());
    adapter.load_interstitial(hook);
    adapter.show_interstitial(hook);
    adapter.load_banner(hook);
    adapter.hide_banner(hook);
    adapter.destroy_banner(hook);
    adapter.load_rewarded_video(hook);
    adapter.show_rewarded_video(hook);
    for (const auto type : {applicationStart, applicationSuspend, applicationResume}) {
        adapter.onSystemEvent({type});
    }
    // The video is shown a second time because admob gives no command for the show before the
    // suspend. Its `isVideoLoaded` and `show_video` come only after the resume, whereas fyber
    // gives `show_video` both times.
    adapter.show_rewarded_video(hook);
    adapter.onSystemEvent({applicationExit});
    return bench.take();
}

// The whole sequence is compared, so an operation that a network doesn't support shows by its
// absence: chartboost has no banner commands and answers the video with a failed preload, and
// ironsource gives nothing at all.
TEST(Windows, ThreeNetworksGiveCommandsInPlaceOfPluginCalls) {
    EXPECT_EQ(windows_commands("admob"),
              "Admob(load_interstitial,P,test,null,dff) Admob(isLoaded) Admob(show_interstitial) "
              "Admob(load_banner,P,test,no,dff,null,top) Admob(hide_banner) "
              "Admob(load_video,P,test,null,dff) Admob(on_pause) Admob(on_resume) "
              "Admob(isVideoLoaded) Admob(show_video) Admob(on_destroy)");
    // Turning the test mode off changes test to production, `child_directed` takes the place of
    // null, and dff disappears from the end.
    EXPECT_THAT(windows_commands(
                    "admob", {{"ads_test_mode", false}, {"child_directed", true}, {"dff", false}}),
                StartsWith("Admob(load_interstitial,P,production,child_directed) "));
    EXPECT_EQ(windows_commands("chartboost"),
              "Chartboost(load) Chartboost(isLoaded) Chartboost(show) <video_event preload false> "
              "Chartboost(on_pause) Chartboost(on_resume) Chartboost(destroy)");
    EXPECT_EQ(windows_commands("fyber"),
              "Fyber(init,P,S) Fyber(load_interstitial) Fyber(show_interstitial) "
              "Fyber(create_banner,top,portrait) Fyber(hide_banner) Fyber(destroy_banner) "
              "Fyber(load_video) Fyber(show_video) Fyber(show_video) Fyber(destroy_banner)");
    EXPECT_EQ(windows_commands("ironsource"), "");
}

// The same operations without the host in the bench. What can be watched here is the events that
// the shim dispatches.
TEST(Windows, TheShimTurnsAdmobsCommandsIntoEventsForTheHost) {
    using Event = WindowsHostEvent;
    AdapterBench bench("admob", {"windows"});
    EventLog<Event> events(bench.engine.events);
    PluginAdapter& adapter = bench.start();
    // A show before any load must dispatch nothing, and neither must the load, the suspend or the
    // resume.
    adapter.show_interstitial(hook);
    adapter.load_interstitial(hook);
    adapter.onSystemEvent({applicationSuspend});
    adapter.onSystemEvent({applicationResume});
    EXPECT_THAT(events, IsEmpty());

    // One load is good for one show, so the second of these adds no event.
    adapter.show_interstitial(hook);
    adapter.show_interstitial(hook);
    // The id differs from that of the shared hook, which shows that the banner event carries the
    // id it was loaded with. The exit then removes the banner.
    adapter.load_banner({.pid = "B"});
    adapter.hide_banner(hook);
    adapter.show_banner(hook);
    adapter.onSystemEvent({applicationExit});
    EXPECT_THAT(events, ElementsAre(Event{"showAdMobInterstitial", "P", "test"},
                                    Event{"showAdMobBanner", "B", "test"}, Event{"hideAdMobBanner"},
                                    Event{"unhideAdMobBanner"}, Event{"removeAdMobBanner"}));
}

}  // namespace
}  // namespace fornelo
