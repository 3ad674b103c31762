#include "frame/overlays.h"

#include <gmock/gmock.h>

namespace fornelo {
namespace {

TEST(Overlays, OnePressReachesOnlyTheTopmostEvenWhenThatCloses) {
    Overlays overlays;
    std::vector<std::string> heard;
    const auto press = [&] {
        overlays.deliver({KeyEvent::Phase::down, "back"});
        overlays.deliver({KeyEvent::Phase::up, "back"});
    };

    Owner owner;
    const Task list = overlays.open(owner, [&](const KeyEvent& key) {
        heard.push_back("list " + std::string(to_string(key.phase)));
    });
    auto gate = std::make_unique<Owner>();
    overlays.open(*gate, [&](const KeyEvent&) {
        gate.reset();
        heard.push_back("gate");
    });
    const Task ad = overlays.open(owner);

    press();
    ad.cancel();
    press();
    EXPECT_THAT(heard, testing::ElementsAre("gate"));
    EXPECT_TRUE(overlays.KEY_EVENT_BLOCKED());

    press();
    EXPECT_THAT(heard, testing::ElementsAre("gate", "list down", "list up"));
    list.cancel();
    EXPECT_FALSE(overlays.KEY_EVENT_BLOCKED());
}

TEST(Overlays, EachPlatformHasItsOwnBackKey) {
    const std::pair<Platform, std::string> cases[] = {{Platform::simulator, "q"},
                                                      {Platform::android, "back"},
                                                      {Platform::win_phone, "back"},
                                                      {Platform::ios, "none"}};
    for (const auto& [platform, back_key] : cases) {
        for (const std::string name : {"q", "back", "a"}) {
            EXPECT_EQ(is_back_key_down({KeyEvent::Phase::down, name}, {platform}),
                      name == back_key);
            EXPECT_FALSE(is_back_key_down({KeyEvent::Phase::up, name}, {platform}));
        }
    }
}

}  // namespace
}  // namespace fornelo
