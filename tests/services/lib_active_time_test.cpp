/*
 * Checks how active time is counted, stored and lent to the frame's utilities, by moving a
 * simulated frame through updates, suspends and resumes.
 */
#include "services/lib_active_time.h"

#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

using enum TimeUnit;

TEST(LibActiveTime, AddsForegroundTimeSinceLaunchToTheStoredTotal) {
    TestFrame app;
    ASSERT_TRUE(app.files.write("active_time.json", R"({"total": 148000, "session": 9000})"));
    LibActiveTime active_time(app.frame);
    app.update(1000);
    // Before `start` the answer is 0, although the file already holds 148000.
    EXPECT_EQ(active_time.get_active_time(), 0);

    active_time.start(true);
    app.update(1000);
    app.send(SystemEvent::Type::applicationSuspend);
    // The second before `start` counts as well: 148000 + 1000 + 1000 = 150000. The stored session
    // of 9000 is not added.
    EXPECT_EQ(app.frame.utils.tables.loadTable("active_time.json")["total"], 150'000);
    app.wait(5000);
    app.send(SystemEvent::Type::applicationResume);
    app.update(500);
    // The 5000 spent suspended are left out, so only the last update adds to the total. Larger
    // units round down: 150500 ms is 2.5 minutes and reads as 2.
    EXPECT_EQ(active_time.get_active_time(), 150'500);
    EXPECT_EQ(active_time.get_active_time(seconds), 150);
    EXPECT_EQ(active_time.get_active_time(minutes), 2);
}

TEST(LibActiveTime, LendsItsQueryToUtilsForAsLongAsItLives) {
    TestFrame app;
    EXPECT_FALSE(app.frame.utils.get_active_time);
    {
        LibActiveTime active_time(app.frame);
        EXPECT_EQ(app.frame.utils.get_active_time(milliseconds), 0);
        // Creating the object writes nothing; the record appears only once counting has started.
        EXPECT_FALSE(app.files.exists("active_time.json"));

        active_time.start(true);
        app.update(2500);
        EXPECT_EQ(app.frame.utils.get_active_time(seconds), 2);
        EXPECT_TRUE(app.files.exists("active_time.json"));
    }
    EXPECT_FALSE(app.frame.utils.get_active_time);
}

TEST(LibActiveTime, ADamagedRecordCountsAsNone) {
    // Broken JSON, a list, a text and an absurd number each make the total begin at 0.
    for (const char* stored : {"{", "[1]", R"({"total": "long"})", R"({"total": -1e99})"}) {
        TestFrame app;
        ASSERT_TRUE(app.files.write("active_time.json", stored));
        LibActiveTime active_time(app.frame);
        active_time.start(true);
        app.update(40);
        EXPECT_EQ(active_time.get_active_time(), 40) << stored;
    }
}

}  // namespace
}  // namespace fornelo
