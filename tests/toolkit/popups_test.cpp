/*
 * Tests the exit popup, the end-of-game popup and the rate dialog together with the interstitials
 * that they ask for. The fixture owns the app, a fake ad service and the LibUi that joins them;
 * helpers open a popup, and its callback records the answer. The tests then compare the recorded
 * answers with the hook names that reached the fake ads. Time matters throughout, because presses,
 * delayed buttons and ads take effect some time after the call that starts them.
 */
#include <gmock/gmock.h>

#include "frame/ad_events.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Long enough for a pressed button to give its answer.
constexpr Millis press_time = 320;

struct FakeAds : Ads {
    bool check_will_show_interstitial(const std::string&) override { return ready; }
    bool show_interstitial(const std::string& hook_name) override {
        // Recorded even when no ad is ready, so an empty list proves that nothing asked for one.
        asked.push_back(hook_name);
        return ready;
    }
    void hide_banner() override {}
    void restore_banner() override {}

    bool ready = false;
    std::vector<std::string> asked;
};

class Popups : public testing::Test {
protected:
    Popups() { game.start(); }

    Popup& ask(ExitMode mode = ExitMode::quit) {
        popup = lib_ui.new_want_to_exit_popup(
            game.engine.stage,
            [this](bool yes) {
                // The callback takes the popup away, so that a test can ask again. The one in
                // end_game just records, as that popup goes by itself.
                answers.push_back(yes);
                popup.remove();
            },
            mode);
        return *popup;
    }

    void end_game() {
        popup = lib_ui.new_end_game_popup(game.engine.stage, [this] { answers.push_back(true); });
        game.wait(250);
    }

    void press(std::string_view button) {
        game.tap(button);
        game.wait(press_time);
    }

    void make_rate_prompt_due() {
        game.mivora_settings.rateDialog = true;
        game.frame.utils.rate.showRateDialog = true;
        game.skip(1000);
    }

    TestApp game;
    FakeAds ads;
    // Built from the game and the ads, so it must be declared after both.
    LibUi lib_ui{game.frame, game.engine.stage, ads, game.notifications_init_blocked};
    Handle<Popup> popup;
    std::vector<bool> answers;
};

TEST_F(Popups, EveryWayOfSayingNo) {
    ask();
    game.tap(Vec2{5, 5});
    ask().onBackButtonPressed();
    ask();
    press("button_x.png");

    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_THAT(ads.asked, IsEmpty());
}

TEST_F(Popups, APressNeedsAReleaseOnTheButtonAndThenCannotBeDisturbed) {
    ads.ready = true;
    ask();
    const Vec2 ok = game.find("button_ok.png").centre();
    game.tap("title_quit.png");
    // A release 28 to the side of the button's centre is already off it.
    game.drag(ok, ok + Vec2{28, 0});
    game.wait(press_time);
    EXPECT_THAT(answers, IsEmpty());

    // Sliding off and back again still counts as a press. What follows comes before the press has
    // given its answer and must neither change it nor add a second one.
    game.down(ok);
    game.move({0, 0});
    game.move(ok);
    game.up(ok);
    game.tap("button_x.png");
    game.tap(Vec2{5, 5});
    popup->onBackButtonPressed();
    game.wait(2 * press_time);

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(ads.asked, ElementsAre("minigame_exit"));
    EXPECT_TRUE(game.notifications_init_blocked.is_blocked());
}

TEST_F(Popups, WhatIsHeldWhenAnAlertOpensIsNotPressed) {
    ask();
    // The third point lies outside the popup, where a plain tap would mean no.
    for (const Vec2 point :
         {game.find("button_x.png").centre(), game.find("button_ok.png").centre(), Vec2{5, 5}}) {
        game.down(point);
        game.engine.alerts.show(game, {.title = "Hello"});
        game.up(point);
        game.wait(press_time);
        game.engine.alerts.answer(1);
    }
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Popups, AFinishedGameLeadsToAnInterstitialOrTheRatePromptButNotBoth) {
    ask(ExitMode::finished);
    press("button_ok.png");
    EXPECT_THAT(ads.asked, ElementsAre("minigame_finished"));
    // The ad was asked for but not ready, so nothing was shown that should block notifications.
    EXPECT_FALSE(game.notifications_init_blocked.is_blocked());

    make_rate_prompt_due();
    lib_ui.on_game_finished();
    EXPECT_TRUE(game.answer("Remind me later"));
    // Still the one request from the popup above: when the rate prompt is due, no ad is asked for.
    EXPECT_EQ(ads.asked.size(), 1);
    EXPECT_TRUE(game.notifications_init_blocked.is_blocked());
}

TEST_F(Popups, TheGraphicRateDialogComesAfterTheDelayAndOpensTheStore) {
    make_rate_prompt_due();
    game.mivora_settings.rate_dialog_graphic_mode = true;
    lib_ui.on_game_finished(250);
    // At 200 ms the delay of 250 is not over, and at 300 ms the dialog must be there.
    game.wait(200);
    EXPECT_FALSE(lib_ui.rate_dialog);
    game.wait(100);
    EXPECT_NEAR(game.find("images/rate/star.png").centre().x, 160 + 81.35, 0.01);

    press("button_ok.png");
    EXPECT_FALSE(lib_ui.rate_dialog);
    EXPECT_THAT(game.journal.values("url", "url"),
                ElementsAre(game.frame.mivora_settings.ReviewURL));
}

TEST_F(Popups, TheEndOfGameOkWaitsForTheInterstitialButNotForEver) {
    // No ad is ready yet, so the button shows without a wait.
    end_game();
    EXPECT_TRUE(game.shows("button_ok.png"));
    popup.remove();

    ads.ready = true;
    // In the first round the ad reports that it has closed. In the second it never does, and the
    // button must come by itself: it is still hidden 5250 ms after the popup opened and can be
    // pressed at 6250 ms.
    for (const bool ad_closes : {true, false}) {
        ads.asked.clear();
        end_game();
        EXPECT_THAT(ads.asked, IsEmpty());
        game.wait(5000);
        EXPECT_THAT(ads.asked, ElementsAre("minigame_finished"));
        EXPECT_FALSE(game.shows("button_ok.png"));
        if (ad_closes) {
            game.engine.events.dispatch(InterstitialClose{});
        }
        game.wait(ad_closes ? 250 : 1000);
        game.tap(Vec2{5, 5});
        press("button_ok.png");
        EXPECT_FALSE(popup);
    }
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(Popups, TheEndOfGameAsksForItsInterstitialASecondAfterItIsBuilt) {
    constexpr Millis build_delay = 500;
    ads.ready = true;
    const Millis opened = game.engine.timeline.now();
    lib_ui.new_end_game_popup(game.engine.stage, {}, build_delay);
    ASSERT_TRUE(game.wait_until([&] { return !ads.asked.empty(); }));
    const Millis asked = game.engine.timeline.now() - opened;
    // The request is due at 500 + 1000 = 1500 ms and must come on the first frame at or after
    // that. The 1e-6 allows for rounding in the sum of the frame times.
    EXPECT_GE(asked, build_delay + 1000 - 1e-6);
    EXPECT_LT(asked, build_delay + 1000 + game.engine.timeline.frame_time());
}

TEST_F(Popups, TheBackKeyPressesTheHiddenOkAndAPopInDoesNotUndoThat) {
    ads.ready = true;
    end_game();
    // The button is still hidden, yet the back key counts as a press of it. The close event then
    // arrives while the popup is leaving and must not bring it back. The 2000 ms pass the moment
    // when the ad would have been asked for.
    popup->onBackButtonPressed();
    game.wait(100);
    game.engine.events.dispatch(InterstitialClose{});
    game.wait(2000);

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(popup);
    EXPECT_THAT(ads.asked, IsEmpty());
}

}  // namespace
}  // namespace fornelo
