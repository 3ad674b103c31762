#include "engine/alerts.h"

#include <gmock/gmock.h>

namespace fornelo {
namespace {

TEST(Alerts, ComeInTurnAndAnswerOnlyALivingOwner) {
    Errors errors;
    Alerts alerts(errors);
    Owner owner;
    std::vector<int> answers;
    const auto note = [&](int index) { answers.push_back(index); };
    const auto ask_again = [&](int index) {
        note(index);
        alerts.show(owner, {.title = "third", .on_close = note});
        throw std::runtime_error("slip");
    };
    alerts.show(owner, {.title = "first", .on_close = ask_again});
    alerts.show(Owner(), {.title = "orphan", .on_close = note});

    int index = 0;
    for (const char* title : {"first", "orphan", "third"}) {
        ASSERT_TRUE(alerts.current());
        EXPECT_EQ(alerts.current()->title, title);
        alerts.answer(++index);
    }
    EXPECT_FALSE(alerts.current());
    alerts.answer(4);
    EXPECT_THAT(answers, testing::ElementsAre(1, 3));
}

}  // namespace
}  // namespace fornelo
