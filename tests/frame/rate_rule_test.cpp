#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

constexpr Seconds day = 86400;

class RateRuleTest : public testing::Test, public TestFrame {
protected:
    RateRuleTest() : TestFrame({.config = {{"rateDialog", true}}}) { rule.showRateDialog = true; }

    bool asks_after(Seconds time) {
        virtual_clock.skip(time);
        return rule.rateDialog();
    }
    std::string record(int choice) const {
        return fmt::format("rate_dialog_choice<=>{}~rate_dialog_first_show_date<=>{}~", choice,
                           clock.now());
    }

    RateRule& rule = frame.utils.rate;
};

TEST_F(RateRuleTest, BothSwitchesAreNeededButTheDaysCountFromTheFirstCall) {
    rule.showRateDialog = false;
    EXPECT_FALSE(asks_after(day));
    EXPECT_EQ(files.read("options.data"), record(1));

    rule.showRateDialog = true;
    mivora_settings.rateDialog = false;
    EXPECT_FALSE(asks_after(day));
    EXPECT_FALSE(session.first_day_rate);
}

TEST_F(RateRuleTest, AsksAfterTheFirstMinutesThenDailyUntilRated) {
    EXPECT_FALSE(asks_after(900));
    ASSERT_TRUE(asks_after(1));
    EXPECT_THAT(alerts.current()->buttons, ElementsAre("Rate", "Remind me later"));
    EXPECT_EQ(frame.utils.tables.loadTable("session.dat")["first_day_rate"], 1);
    alerts.answer(2);

    EXPECT_FALSE(asks_after(day - 1));
    ASSERT_TRUE(asks_after(1));
    alerts.answer(0);
    ASSERT_TRUE(asks_after(1));
    alerts.answer(1);

    EXPECT_THAT(fake_device.opened, ElementsAre(mivora_settings.ReviewURL));
    EXPECT_EQ(files.read("options.data"), record(2));
    EXPECT_FALSE(asks_after(100 * day));
}

TEST_F(RateRuleTest, APresenterTakesThePlaceOfTheAlert) {
    virtual_clock.skip(day);
    EXPECT_TRUE(
        rule.rateDialog([](const auto& on_rate_choice) { on_rate_choice(RateRule::rate); }));
    EXPECT_FALSE(alerts.current());
    EXPECT_EQ(files.read("options.data"), record(2));
}

TEST_F(RateRuleTest, ADamagedStoreGetsFirstValuesButARatingIsNeverForgotten) {
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"rate_dialog_choice<=>7~rate_dialog_first_show_date<=>soon~", 1},
        {"rate_dialog_choice<=>2~rate_dia", 2},
    };
    for (const auto& [content, choice] : cases) {
        ASSERT_TRUE(files.write("options.data", content));
        EXPECT_FALSE(asks_after(1));
        EXPECT_EQ(files.read("options.data"), record(choice)) << content;
    }
}

}  // namespace
}  // namespace fornelo
