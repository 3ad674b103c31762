/*
 * Presses, moves and releases a pointer on a test engine and compares what the display objects
 * heard, as one string. Each listener added through note_touches appends its object's name and a
 * letter for the phase to notes, so the string shows order as well as presence. heard_at returns
 * what one press caused and leaves notes empty, while the tests of a longer touch drive the rig
 * step by step and read notes themselves.
 */
#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

class TouchesTest : public testing::Test {
protected:
    void note_touches(DisplayObject& object, std::string name, bool consumes = false) {
        object.on_touch([this, name, consumes](const TouchEvent& touch) {
            notes += fmt::format("{}:{} ", name, "bmec"[static_cast<int>(touch.phase)]);
            return consumes;
        });
    }

    Rect& square(Group& parent, std::string name, bool consumes = false) {
        auto& rect = parent.add<Rect>({.size = {100, 100}});
        note_touches(rect, std::move(name), consumes);
        return rect;
    }

    // Copies the notes before the release, so the result holds no end of the touch; anything noted
    // since the last clearing is in it too.
    std::string heard_at(Vec2 point) {
        rig.down(point);
        const std::string heard = notes;
        rig.up(point);
        notes.clear();
        return heard;
    }

    TestEngine rig;
    Group& stage = rig.engine.stage;
    std::string notes;
};

TEST_F(TouchesTest, GoTopmostFirstAndThroughParentsUntilConsumed) {
    square(stage, "lowest");
    square(stage, "floor", true);
    auto& group = stage.add<Group>();
    note_touches(group, "group");
    square(group, "under");
    square(group, "over");
    square(stage, "hidden").visible = false;
    square(stage, "clear").alpha = 0;

    EXPECT_EQ(heard_at({0, 0}), "over:b under:b group:b floor:b ");
}

TEST_F(TouchesTest, FollowRotationAnchorsAndClipping) {
    auto& group = stage.add<Group>(Vec2{200, 200});
    square(group, "it").anchor = anchors::top_left;
    group.rotation = 90;
    // The quarter turn takes a point (x, y) of the group to (200 - y, 200 + x), so this is (90,
    // 90), inside the square, and the next is (90, -10), outside it.
    EXPECT_EQ(heard_at({110, 290}), "it:b ");
    EXPECT_EQ(heard_at({210, 290}), "");

    group.anchor_children = true;
    EXPECT_NEAR(group.content_bounds().left, 150, 1e-9);
    EXPECT_EQ(heard_at({240, 160}), "it:b ");

    group.anchor_children = false;
    group.clip = Size{20, 20};
    EXPECT_EQ(heard_at({195, 205}), "it:b ");
    EXPECT_EQ(heard_at({110, 290}), "");
}

TEST_F(TouchesTest, TheFocusSurvivesAMadeUpTouchAndSuspensionCancelsIt) {
    Rect& dragged = square(stage, "dragged");
    Rect& button = square(stage, "button");
    button.on_touch([&](const TouchEvent&) { return button.take_focus(), false; });
    button.x = 300;
    rig.down({0, 0});
    dragged.take_focus();

    button.tap();
    // The pointer is now over the button, which took the focus in its own tap, yet the move still
    // goes to dragged.
    rig.move({300, 0});
    rig.suspend();
    rig.resume();
    rig.up({300, 0});

    EXPECT_EQ(notes, "dragged:b button:b button:e dragged:m dragged:c ");
}

TEST_F(TouchesTest, TheRestOfATouchGoesOnlyToWhatWasOfferedItsBeginning) {
    square(stage, "below", true);
    square(stage, "seen");
    square(stage, "elsewhere", true).x = 300;
    rig.down({0, 0});
    rig.move({300, 0});
    // seen and below hear this move since the pointer is back over them; at 300 neither they nor
    // elsewhere did.
    rig.move({0, 0});
    rig.up({300, 0});
    EXPECT_EQ(notes, "seen:b below:b seen:m below:m ");
}

// Whatever opens over the game ends the touch under way, even the touch that opened it.
TEST_F(TouchesTest, AnAlertCancelsTheTouchUnderWay) {
    Rect& held = square(stage, "held");
    held.on_touch([&](const TouchEvent& touch) {
        if (touch.began()) {
            held.take_focus();
        }
        return false;
    });
    square(stage, "opener").x = 300;
    stage.add<Rect>({.size = {100, 100}, .position = {300, 0}})
        .on_touch([&](const TouchEvent& touch) {
            if (touch.began()) {
                rig.engine.alerts.show(rig, {.title = "Hello"});
            }
            return false;
        });

    rig.down({0, 0});
    rig.engine.alerts.show(rig, {.title = "Hello"});
    rig.up({0, 0});
    EXPECT_EQ(notes, "held:b held:c ");
    rig.engine.alerts.answer(1);

    notes.clear();
    // The topmost square opens an alert and returns false, yet opener below it hears nothing: the
    // touch ended in the middle of its delivery.
    EXPECT_EQ(heard_at({300, 0}), "");
}

TEST_F(TouchesTest, AnAlertIsModalAndItsButtonsAnswerIt) {
    square(stage, "under").set_position(Screen::centre);
    std::vector<int> answers;
    const Alert alert{"Title", "Message", {"A", "B"}, [&](int index) { answers.push_back(index); }};
    rig.engine.alerts.show(rig, alert);
    rig.engine.alerts.show(rig, alert);

    EXPECT_EQ(heard_at({160, 200}), "");
    const auto seen = leaves_of(rig.engine.root);
    // Answers count the buttons from 1, so B gives 2; going back answers the other alert with 0.
    rig.tap(std::ranges::find(seen, "B", &Seen::name)->centre());
    rig.back();

    EXPECT_THAT(answers, testing::ElementsAre(2, 0));
    EXPECT_EQ(heard_at({160, 200}), "under:b ");
}

}  // namespace
}  // namespace fornelo
