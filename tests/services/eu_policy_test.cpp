/*
 * Checks when the EU policy alert opens and what the stored flag looks like afterwards, first by
 * pressing buttons and then by starting from prepared file contents.
 */
#include "services/eu_policy.h"

#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

TEST(EuPolicy, ComesBackUntilItIsClosed) {
    TestFrame app;
    EuPolicy policy(app.frame);
    // Buttons 2 and 0 leave the policy due, so the loop finds an alert each time; button 1 comes
    // last because it settles the matter.
    for (const int button : {2, 0, 1}) {
        policy.show();
        ASSERT_TRUE(app.alerts.current());
        app.alerts.answer(button);
    }
    policy.show();
    EXPECT_FALSE(app.alerts.current());
    EXPECT_EQ(app.files.read("eu_policy.data"), "is_first_run<=>0~");
    EXPECT_THAT(app.fake_device.opened,
                testing::ElementsAre("https://www.fornelo.invalid/eu-policy.shtml"));
}

TEST(EuPolicy, AFileShowsItOnlyWhenItSaysSo) {
    // Unreadable or unexpected contents count as already seen.
    for (const std::string stored : {"is_first_run<=>1~", "is_first_run<=>yes~", "", "\xff~<=>"}) {
        TestFrame app;
        ASSERT_TRUE(app.files.write("eu_policy.data", stored));
        EuPolicy policy(app.frame);
        policy.show();
        EXPECT_EQ(app.alerts.current() != nullptr, stored.ends_with("1~")) << stored;
    }
}

}  // namespace
}  // namespace fornelo
