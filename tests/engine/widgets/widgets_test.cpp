/*
 * Sends touches to the widgets one frame at a time and checks what buttons and lists make of them.
 * A gesture starts with drag, which leaves the finger down, and the test ends it with a separate
 * finger call, so it can wait, lift or cancel in between.
 */
#include <gmock/gmock.h>

#include "engine/widgets/push_button.h"
#include "engine/widgets/scroll_view.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

using enum TouchEvent::Phase;

class WidgetsTest : public testing::Test {
protected:
    void finger(TouchEvent::Phase phase, double y) {
        engine.touches.send(phase, {100, y});
        engine.update(1000.0 / 60);
    }

    /// Moves the finger by 10 units a frame, and leaves it down.
    void drag(double from, double to) {
        finger(began, from);
        // Compares for equality, so the distance must be a multiple of 10 or the loop never ends.
        for (double y = from; y != to;) {
            y += to > from ? 10 : -10;
            finger(moved, y);
        }
    }

    ScrollView& list(bool bounce) {
        return engine.stage.add<ScrollView>(
            {.frame = {0, 50, 320, 450}, .scroll_height = 1000, .bounce = bounce});
    }

    PushButton& button_in(Group& group) {
        return group.add<PushButton>(
            {.size = {150, 30},
             .position = {100, 100},
             .label = "Init",
             .onRelease = [this] { ++releases; },
             .onEvent = [this](auto& touch) { phases.push_back(touch.phase); }});
    }

    TestEngine rig;
    Engine& engine = rig.engine;
    int releases = 0;
    std::vector<TouchEvent::Phase> phases;
};

TEST_F(WidgetsTest, ButtonIsReleasedOnlyByATouchThatBeginsAndEndsOnIt) {
    button_in(engine.stage);
    const struct {
        double from;
        double to;
        TouchEvent::Phase end;
        int releases;
        std::size_t events;
    } cases[] = {{90, 110, ended, 1, 4},
                 {110, 130, ended, 0, 4},
                 {130, 110, ended, 0, 0},
                 {90, 110, cancelled, 0, 4}};
    for (const auto& each : cases) {
        drag(each.from, each.to);
        finger(each.end, each.to);
        EXPECT_EQ(std::exchange(releases, 0), each.releases);
        EXPECT_EQ(std::exchange(phases, {}).size(), each.events);
    }
}

TEST_F(WidgetsTest, ButtonLooksPressedWhileTheFingerIsOnItAndFitsItsLabel) {
    PushButton& button = button_in(engine.stage);
    const auto& plate = dynamic_cast<Rect&>(*button.children().front());
    const auto& label = dynamic_cast<Text&>(*button.children().back());
    const Color fill = plate.fill;
    finger(began, 100);
    // Pressing gives the label the plate's colour; at 200 the finger is off the button and the
    // plate has its own colour back.
    EXPECT_EQ(label.color, fill);
    EXPECT_NE(plate.fill, fill);
    finger(moved, 200);
    EXPECT_EQ(plate.fill, fill);

    button.set_label(std::string(60, 'W'));
    // 60 wide letters are made to fit within the button's width of 150.
    EXPECT_THAT(label.content_bounds().width(), testing::AllOf(testing::Gt(140), testing::Lt(150)));
}

TEST_F(WidgetsTest, ListFollowsTheFingerAndGlidesOnlyAfterAFling) {
    ScrollView& view = list(false);
    drag(400, 300);
    // Resting the finger before lifting it takes away the speed, so the list stays at 100. The
    // second drag is lifted at once and glides on past the 200 that the finger alone would give.
    rig.wait(300);
    finger(ended, 300);
    rig.wait(1000);
    EXPECT_EQ(view.offset(), 100);
    EXPECT_EQ(view.content().to_content({}), (Vec2{0, -50}));

    drag(400, 300);
    finger(ended, 300);
    rig.wait(3000);
    const double rest = view.offset();
    EXPECT_GT(rest, 300);
    rig.wait(1000);
    EXPECT_EQ(view.offset(), rest);

    view.set_scroll_height(450);
    // The visible part is 400 high, from 50 to 450, so a height of 450 leaves a range of 50 and
    // the offset is pulled back to it.
    EXPECT_EQ(view.offset(), 50);
}

TEST_F(WidgetsTest, ListGivesWayAtItsEndsOnlyWithBounce) {
    for (const bool bounce : {false, true}) {
        const ScrollView& view = list(bounce);
        drag(100, 200);
        EXPECT_EQ(view.offset(), bounce ? -40 : 0);
        finger(ended, 200);
        rig.wait(1500);
        EXPECT_EQ(view.offset(), 0);

        // Moves 640 units, more than the range of 1000 - 400 = 600, so both kinds must come to
        // rest at the end.
        drag(440, -200);
        finger(ended, -200);
        rig.wait(1500);
        EXPECT_EQ(view.offset(), 600);
    }
}

TEST_F(WidgetsTest, DragThatBeginsOnAButtonScrollsInsteadOfPressing) {
    ScrollView& view = list(false);
    button_in(view.content());
    // The button lies at y = 150 on the screen, 100 below the list's top. A move of 10 is still a
    // press.
    drag(150, 140);
    finger(ended, 140);
    EXPECT_EQ(releases, 1);

    drag(150, 100);
    // The finger moved 50 and the list 30: the first 20 go by before the list takes the touch over
    // and the button's is cancelled.
    EXPECT_EQ(view.offset(), 30);
    finger(ended, 100);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(phases.back(), cancelled);
}

}  // namespace
}  // namespace fornelo
