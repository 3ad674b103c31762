#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/server/default_routes.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

constexpr Millis launch_time = 15'000;

struct Reply {
    std::string path;
    std::function<bool(TestApp&)> handled;  ///< What the game does once it has read the reply.
};

/// A debug build of the game on the stand-in server, on a device that shows ads.
struct DebugLaunch {
    DebugLaunch() { add_default_routes(server); }

    StandInServer server;
    TestApp game{
        TestOptions{.debug = true, .device = android_device(33), .config = server.config()}};
};

/// The frames from the start of the request to the path until the reply was handled.
std::optional<int> frames_to_handle(const Reply& reply) {
    DebugLaunch launch;
    TestApp& game = launch.game;
    std::optional<int> requested_in;
    int frame = 0;
    game.engine.network.requested.listen(game, [&](const std::string& url) {
        if (!requested_in && url.find(reply.path) != url.npos) {
            requested_in = frame;
        }
    });
    for (; frame < launch_time / Rig::frame_time; ++frame) {
        game.wait(Rig::frame_time);
        if (requested_in && reply.handled(game)) {
            return frame - *requested_in;
        }
    }
    return std::nullopt;
}

// A reply is read off the frame: the frame in which it comes hands it to the worker, and only a
// later one takes the result. The driver has the reply before the frame after the request, so
// that is the frame that must not handle it.
TEST(LargeReplies, AreReadOffTheFrameInWhichTheyCome) {
    const Reply replies[] = {
        {"/c/mivora_rc.php", [](TestApp& game) { return game.has_printed("[success] => "); }},
        {"/get_gdpr_config.php",
         [](TestApp& game) {
             const auto objects = game.objects();
             return std::ranges::find(objects, "images/gdpr_notice/cancel.png", &Seen::name) !=
                    objects.end();
         }},
        {"/ads/get_settings_v3.php",
         [](TestApp& game) { return game.has_printed("Settings updated!"); }},
        {"/cooking_games/list.php",
         [](TestApp& game) { return game.engine.files.exists("crosspromo_v3.json"); }},
    };
    for (const Reply& reply : replies) {
        EXPECT_GE(frames_to_handle(reply), 2) << reply.path;
    }
}

TEST(LargeReplies, DumpOnlyASummaryOfAnAdRecord) {
    constexpr int hooks = 5'000;
    DebugLaunch launch;
    std::string list;
    for (int index = 0; index < hooks; ++index) {
        list += fmt::format(
            R"({{"p":"ironsource","pid":"{0}","sid":"s","ty":"interstitial","pr":{0},"s":1,"v":"1"}},)",
            index);
    }
    list.pop_back();
    launch.server.route(
        "/ads/get_settings_v3.php",
        {.body =
             R"({"a":"fornelo","uh":"6","h":"minigame_finished","s":{"play":[)" + list + "]}}"});
    TestApp& game = launch.game;
    ASSERT_TRUE(game.wait_until([&] { return game.has_printed("Settings updated!"); }));
    game.wait(1000);
    const auto lines = game.journal.values("log", "text");
    EXPECT_LT(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.starts_with("road_map"); }),
              500);
    EXPECT_TRUE(game.has_printed(fmt::format("[hook_count] => {}", hooks)));
}

}  // namespace
}  // namespace fornelo
