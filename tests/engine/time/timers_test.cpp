/*
 * Advances a test runtime frame by frame and checks which timers fire and in what order. Most
 * callbacks append a letter to one string, so a single comparison covers order, number and
 * absence.
 */
#include "engine/time/timers.h"

#include <gtest/gtest.h>

#include "support/test_runtime.h"

namespace fornelo {
namespace {

struct TimersTest : testing::Test {
    Callback note(char mark) {
        return [this, mark] { fired += mark; };
    }

    TestRuntime runtime;
    Timers& timers = runtime.timers;
    std::string fired;
};

TEST_F(TimersTest, FireEarliestFirstAndNeverInTheFrameThatMadeThem) {
    timers.after(runtime, 10, note('c'));
    // Even with no delay, the inner timer waits for the next frame. The others are due in the
    // first: by time, then in order of creation.
    timers.after(runtime, 5, [&] { timers.after(runtime, 0, note('d')); });
    timers.after(runtime, 5, note('a'));
    timers.after(runtime, 5, note('b'));
    runtime.wait(1);
    EXPECT_EQ(fired, "abc");
    runtime.wait(1);
    EXPECT_EQ(fired, "abcd");
}

TEST_F(TimersTest, ChainsAndRepeatsLoseNoTimeBetweenFrames) {
    int links = 0;
    int repeats = 0;
    // Holds itself by reference, so link must stay in scope while the runtime runs.
    Callback link = [&] {
        ++links;
        timers.after(runtime, 25, link);
    };
    timers.after(runtime, 25, link);
    timers.every(runtime, 25, [&] { ++repeats; });
    runtime.wait(15'000);
    // 15000 / 25 = 600. Counting each link from the frame that ran it, and not from its due time,
    // would give fewer.
    EXPECT_EQ(links, 600);
    EXPECT_EQ(repeats, 600);
}

TEST_F(TimersTest, StandStillWhilePausedOrSuspended) {
    const Task timer = timers.after(runtime, 300, note('a'));
    runtime.wait(100);
    timer.pause();
    runtime.wait(1000);
    timer.resume();
    runtime.send(SystemEvent::Type::applicationSuspend);
    runtime.wait(1000);
    runtime.send(SystemEvent::Type::applicationResume);
    // 100 + 180 ms have counted so far, short of 300; the two waits of 1000 add nothing.
    runtime.wait(180);
    EXPECT_EQ(fired, "");
    runtime.wait(1);
    EXPECT_EQ(fired, "a");
}

TEST_F(TimersTest, EndWithTheirOwnerOrSlotEvenWhenAlreadyDue) {
    auto owner = std::make_unique<Owner>();
    timers.every(*owner, 1, [&] {
        // Ends this repeat and also x, which is already due in the same frame.
        owner.reset();
        fired += 'a';
    });
    timers.after(*owner, 2, note('x'));
    TaskSlot slot;
    slot = timers.after(runtime, 3, note('y'));
    slot = timers.after(runtime, 3, note('b'));
    runtime.wait(100);
    EXPECT_EQ(fired, "ab");
    EXPECT_EQ(timers.count(), 0u);
}

TEST_F(TimersTest, AnExceptionIsReportedAndStopsNothing) {
    runtime.fail_on_error.cancel();
    runtime.errors.caught.listen(runtime, [&](const UnhandledError& error) {
        fired += error.message;
        throw std::runtime_error("the handler slips too");
    });
    timers.every(runtime, 50, [] { throw std::runtime_error("!"); });
    timers.after(runtime, 50, note('a'));
    runtime.wait(100);
    // The repeat throws at 50 and 100 ms, with a in between, although the handler throws too.
    EXPECT_EQ(fired, "!a!");
}

}  // namespace
}  // namespace fornelo
