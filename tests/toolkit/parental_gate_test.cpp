/*
 * Plays the parental gate as a user would, through its picture keys, the back key and raw touches,
 * and checks which callback it calls and when. The fixture starts the app and opens a gate called
 * "first" before each of its tests, so a test that needs another state must first close that one.
 * Callbacks add to one string, which shows both the order of the answers and the gate that gave
 * them. The last test needs no gate and draws sums directly.
 */
#include <gmock/gmock.h>

#include "support/gate_player.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

class Gate : public testing::Test {
protected:
    Gate() {
        game.start();
        open("first");
    }

    void open(const std::string& name) {
        game.app.toolkit().parental_gate.show_dialog(
            game, {.success_callback = [this, name] { heard += name + " passed"; },
                   .fail_callback = [this, name] { heard += name + " failed"; }});
    }

    void press(const std::string& key) { gate_player::press(game, key); }
    void type_answer() { gate_player::type_answer(game); }
    bool is_open() const { return game.shows("images/parental_gate/bg.png"); }

    TestApp game{{.config = {{"parental_gate", true}}}};
    std::string heard;
};

TEST_F(Gate, OpensOnlyToTheRightAnswer) {
    // The "first" gate is still open, so this call must have no effect: "second" is not heard of
    // again.
    open("second");
    // A tap outside the keys, an empty answer, the small cancel and a wrong answer must all leave
    // the gate open.
    game.tap(Vec2{5, 5});
    press("continue");
    press("cancel");
    game.wait(400);
    press("back");
    press("1");
    press("continue");
    game.wait(400);
    ASSERT_TRUE(is_open());

    press("7");
    press("back");
    type_answer();
    // A digit typed after the full answer must not spoil it.
    press("9");
    press("continue");
    // The gate reports its success between 950 and 1000 ms after the press.
    game.wait(950);
    EXPECT_EQ(heard, "");
    game.wait(50);
    EXPECT_EQ(heard, "first passed");
    EXPECT_FALSE(is_open());
}

TEST_F(Gate, CancelFailsAndTheBackKeySaysNothing) {
    press("cancel_big");
    open("second");
    type_answer();
    press("continue");
    // The right answer is already in, but the back key comes before the success is reported and
    // must drop it. The 2000 ms go well past the time it would have taken.
    game.back();
    game.wait(2000);

    EXPECT_EQ(heard, "first failed");
    EXPECT_FALSE(is_open());
    EXPECT_EQ(game.engine.alerts.current(), nullptr) << "the menu got the key too";
}

// Each touch begins on the fog or during the shake, and ends on a button.
TEST_F(Gate, AButtonAnswersOnlyATouchThatItHolds) {
    const Vec2 fog{160, 20};
    for (const std::string button : {"cancel", "continue", "cancel_big"}) {
        const Vec2 on_button = game.find("images/parental_gate/" + button + ".png").centre();
        game.down(fog);
        game.up(on_button);
        // Nothing is typed, so this starts the shake. The next touch then begins during it and is
        // lifted 400 ms later, which must not press the button either.
        press("continue");
        game.down(on_button);
        game.wait(400);
        game.up(on_button);
        game.wait(400);
    }
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(is_open());
}

TEST_F(Gate, WhatIsHeldWhenAnAlertOpensIsNotPressed) {
    for (const std::string key : {"7", "cancel"}) {
        const Vec2 on_key = game.find("images/parental_gate/" + key + ".png").centre();
        game.down(on_key);
        game.engine.alerts.show(game, {.title = "Hello"});
        game.up(on_key);
        game.engine.alerts.answer(1);
        // For "7" no digit may have been typed, and for "cancel" the gate must still be open.
        EXPECT_FALSE(game.shows("7")) << key;
        ASSERT_TRUE(is_open()) << key;
    }
}

TEST_F(Gate, OverAnotherOverlayItLeavesTheKeyBlocked) {
    // Closes the gate from the fixture, so that the next one opens above the other overlay.
    game.back();
    int keys_below = 0;
    game.frame.overlays.open(game, [&](const KeyEvent&) { ++keys_below; });
    open("second");

    game.back();
    EXPECT_FALSE(is_open());
    EXPECT_EQ(keys_below, 0);
    // The overlay below is still open, so closing the gate must not lift its block on the key.
    EXPECT_TRUE(game.frame.overlays.KEY_EVENT_BLOCKED());
}

TEST(GateSum, StaysInItsRanges) {
    using namespace testing;
    Random random;
    // The draws are random, so it takes many of them to make a rare bad number likely to turn up.
    for (int draw = 0; draw < 2000; ++draw) {
        const GateSum hard = GateSum::draw(random, "hard");
        const GateSum easy = GateSum::draw(random, "easy");
        ASSERT_NE(hard.first, hard.second);
        ASSERT_THAT((std::array{hard.first, hard.second}),
                    Each(AllOf(Ge(21), Le(49), Ne(30), Ne(40))));
        ASSERT_THAT((std::array{easy.first, easy.second}), Each(AllOf(Ge(3), Le(9))));
    }
}

}  // namespace
}  // namespace fornelo
