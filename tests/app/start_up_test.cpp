/*
 * Starts the game for various targets, devices and screen sizes and checks what it shows, logs and
 * does on the way to the menu and at the back key. The game loads at time 0 and enters the menu at
 * 250 ms of a clock that the tests move themselves, so times can be checked to the millisecond.
 * The journal records texts, requests, sounds and native calls in the order they came.
 */
#include <gmock/gmock.h>

#include "support/test_app.h"

namespace fornelo {
namespace {

using testing::IsEmpty;

TEST(StartUp, ReachesTheMenuOnEveryTargetAndDevice) {
    for (const std::string target :
         {"play", "itunes", "amazon", "windows", "vortalen", "unheard-of"}) {
        for (const DeviceInfo& device : {simulator_device(), android_device(34), ios_device()}) {
            SCOPED_TRACE(target + " on " + device.platform_name);
            TestApp game({.target = target, .device = device});
            // The menu is due at 250 ms, so at 240 no scene may be up.
            game.wait(240);
            EXPECT_EQ(game.scene(), "");
            game.wait(3000);
            EXPECT_EQ(game.scene(), "menu");
            // The label is the version and the target's first letter: 1.60.p for play, and 1.60.u
            // even for a target the game does not know.
            EXPECT_TRUE(game.shows("1.60." + target.substr(0, 1)));
            EXPECT_EQ(game.shows("menu/privacy.png"), target != "vortalen");
        }
    }
}

// One line for an entry of the journal: a printed text, an address without its query, a sound or
// a native call.
std::string describe(const Json& entry) {
    const std::string kind = entry["kind"];
    if (kind == "native") {
        return entry["extension"].get<std::string>() + "." + entry["call"].get<std::string>();
    }
    if (kind == "sound") {
        return "sound " + entry["file"].get<std::string>();
    }
    if (kind == "http") {
        const std::string url = entry["url"];
        // Without a question mark find() gives npos, and the whole address is kept.
        return url.substr(0, url.find('?'));
    }
    return entry.value("text", kind);
}

TEST(StartUp, LoadsAtOnceAndStartsAQuarterOfASecondLaterInItsOrder) {
    struct Milestone {
        std::optional<Millis> t;  ///< Absent for what comes whenever an extension answers.
        std::string entry;
    };
    const Milestone milestones[] = {
        {0, "Xxxxxxxxxxxxx Loading Fornelo 1.60 xxxxxxxxxxxxxX"},
        {0, "system.setAndroidSystemUiVisibility"},
        {250, "https://server.fornelo.invalid/c/mivora_rc.php"},
        {250, "google_ump.init"},
        {250, "*** scale:2.25"},
        {250, "is_old_apple:false"},
        {250, "firebase.init"},
        {250, "firebase.fetch_remote_config"},
        {250, "suffix:-hd"},
        {250, "sound bg_music.ogg"},
        {250, "firebase.LogScreen"},
        {std::nullopt, "singular.init"},
        {1250, "https://server.fornelo.invalid/ads/get_settings_v3.php"},
    };
    TestApp game({.device = android_device(33)});
    game.wait(249);
    EXPECT_EQ(game.scene(), "");
    game.wait(1);
    EXPECT_EQ(game.scene(), "menu");
    game.wait(1100);

    const std::vector<Json>& journal = game.journal.entries;
    EXPECT_TRUE(std::ranges::none_of(
        journal, [](const Json& entry) { return entry["t"] > 0 && entry["t"] < 250; }));
    auto next = journal.begin();
    for (const Milestone& milestone : milestones) {
        // The search goes on from the last find, so other entries may lie between the milestones
        // but their order must hold. Thus singular.init, which has no time, still has to come
        // before the request at 1250.
        next = std::find_if(next, journal.end(),
                            [&](const Json& entry) { return describe(entry) == milestone.entry; });
        ASSERT_NE(next, journal.end()) << milestone.entry << " is missing or out of order";
        if (milestone.t) {
            EXPECT_EQ((*next)["t"], *milestone.t) << milestone.entry;
        }
    }
}

TEST(StartUp, CoversWhatLiesOutsideTheDesignAreaWithBars) {
    // The design is 320 by 480, and up to 20 beyond its sides and 112 beyond its top and bottom
    // need no bar. At 960 by 2240 the scale is 3 and the height 746.7, so 133.3 lie above the
    // design and the bar runs from -133.3 to -112. At 1536 by 2048 the width is 360, exactly 20
    // more on either side, and there is no bar.
    const std::pair<PixelSize, std::vector<Box>> cases[] = {
        {{720, 1280}, {}},
        {{1536, 2048}, {}},
        {{960, 2240}, {{0, -400.0 / 3, 320, -112}, {0, 592, 320, 1840.0 / 3}}},
        {{768, 960}, {{-32, 0, -20, 480}, {340, 0, 352, 480}}},
    };
    for (const auto& [screen, bars] : cases) {
        TestApp game({.screen = screen});
        game.start();
        std::vector<Seen> rects = game.objects();
        std::erase_if(rects, [](const Seen& seen) { return seen.kind != "rect"; });
        ASSERT_EQ(rects.size(), bars.size());
        for (const Box& bar : bars) {
            // Each box must lie inside the other grown by 0.01, which is equality of the four
            // edges within rounding.
            EXPECT_TRUE(std::ranges::any_of(rects, [&](const Seen& rect) {
                return rect.box.joined(bar.grown(0.01)) == bar.grown(0.01) &&
                       bar.joined(rect.box.grown(0.01)) == rect.box.grown(0.01);
            }));
        }
    }
}

TEST(StartUp, AnErrorShowsOnlyInADebugBuildAndTheGameGoesOn) {
    for (const bool debug : {false, true}) {
        TestApp game({.debug = debug});
        game.start();
        // The error below is intended and must not fail the test. It is thrown from a timer, so
        // that it passes through the game's own handling.
        game.fail_on_error.cancel();
        game.engine.stage.after(0, [] { throw std::runtime_error("burnt"); });
        game.wait(100);
        EXPECT_EQ(game.shows("> burnt"), debug);
        game.tap("menu/button_start.png");
        EXPECT_TRUE(game.wait_until([&] { return game.scene() == "game"; }));
    }
}

TEST(BackKey, CountsOnlyOnItsOwnDevice) {
    const std::tuple<DeviceInfo, std::string, bool> cases[] = {
        {simulator_device(), "q", true},  {simulator_device(), "back", false},
        {android_device(), "back", true}, {android_device(), "q", false},
        {ios_device(), "back", false},
    };
    for (const auto& [device, key, counts] : cases) {
        TestApp game({.device = device});
        game.start();
        game.key(key);
        // The question before leaving is the sign that the key counted.
        EXPECT_EQ(game.engine.alerts.current() != nullptr, counts)
            << key << " on " << device.platform_name;
    }
}

TEST(BackKey, ClosesTheRateDialogFirstAndThenAsksBeforeItEndsTheApp) {
    TestApp game;
    game.start();
    std::optional<bool> rated;
    game.app.toolkit().lib_ui.new_rate_dialog([&](bool yes) { rated = yes; });
    game.back();
    // The second press comes while the dialog is closing and must not raise the question about
    // leaving.
    game.back();
    game.wait(350);
    EXPECT_EQ(rated, false);
    EXPECT_EQ(game.engine.alerts.current(), nullptr);

    game.back();
    ASSERT_TRUE(game.answer("No"));
    EXPECT_THAT(game.journal.values("exit", "kind"), IsEmpty());
    game.back();
    ASSERT_TRUE(game.answer("Yes"));
    EXPECT_EQ(game.journal.values("exit", "kind").size(), 1);
}

}  // namespace
}  // namespace fornelo
