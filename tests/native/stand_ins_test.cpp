#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

TEST(StandIns, AnswerInALaterFrameAndOnlyToALivingCaller) {
    TestFrame app({.device = ios_device()});
    Firebase& firebase = *app.frame.extensions.firebase;
    std::vector<std::string> answers;
    const auto keep = [&](const std::string& answer) { answers.push_back(answer); };

    app.stand_ins.firebase.installation_id = "id";
    app.stand_ins.firebase.installation_auth_token.reset();
    EXPECT_TRUE(firebase.get_firebase_installation_id(app, keep));
    EXPECT_FALSE(firebase.get_firebase_installation_auth_token(app, keep));
    // The temporary Owner dies at the end of this statement, before the answer is due, so `keep`
    // must not run for it.
    firebase.fetch_remote_config(Owner(), keep);
    EXPECT_TRUE(answers.empty());

    app.wait(100);
    EXPECT_THAT(answers, testing::ElementsAre("id"));
}

}  // namespace
}  // namespace fornelo
