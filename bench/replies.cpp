// Our own longest frame while the servers send the largest replies that the game takes in. The
// replies are held back until the launch has been drawn, so that its pictures are not counted;
// "reply/usual" gives the figures of the usual replies, held back in the same way.

#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "frame_meter.h"
#include "support/server/default_routes.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

using std::chrono_literals::operator""ms;

constexpr int frames_held_back = 120;
constexpr int frames_measured = 480;
constexpr std::size_t padding_bytes = 15 << 20;
constexpr int hooks = 100'000;

const std::string remote_config = "/c/mivora_rc.php";
const std::string notice = "/get_gdpr_config.php";
const std::string ad_settings = "/ads/get_settings_v3.php";
const std::string games_list = "/cooking_games/list.php";

/// A JSON list of small objects, of about so many bytes: what costs a parser the most time.
std::string padding(std::size_t bytes) {
    std::string list = "[";
    for (int index = 0; list.size() < bytes; ++index) {
        list += fmt::format("{{\"k\":{}}},", index);
    }
    list.back() = ']';
    return list;
}

/// The good reply of the route, with a large member that nobody reads.
ServerReply padded(StandInServer& server, const std::string& path) {
    ServerReply reply = server.reply_to(path);
    reply.body.pop_back();
    reply.body += ",\"padding\":" + padding(padding_bytes) + "}";
    return reply;
}

ServerReply many_hooks() {
    std::string list = "[";
    for (int index = 0; index < hooks; ++index) {
        list += fmt::format(
            R"({{"p":"ironsource","pid":"pid-{0}","sid":"sid-{0}","ty":"interstitial","pr":{0},"s":1,"v":"100"}},)",
            index);
    }
    list.back() = ']';
    return {.body = R"({"a":"fornelo","uh":"6","tba":"60","h":"minigame_finished","s":{"play":)" +
                    list + "}}"};
}

/// The worst reply of the route.
ServerReply largest(StandInServer& server, const std::string& path) {
    return path == ad_settings ? many_hooks() : padded(server, path);
}

void measure_replies(benchmark::State& state, const std::vector<std::string>& enlarged) {
    StandInServer server;
    add_default_routes(server);
    // The server answers one request at a time, so the others wait behind a held one too.
    const auto opened = std::make_shared<std::atomic<bool>>(false);
    for (const std::string& path : {remote_config, notice, ad_settings, games_list}) {
        const bool large = std::ranges::find(enlarged, path) != enlarged.end();
        const ServerReply reply = large ? largest(server, path) : server.reply_to(path);
        server.route(path, [=](const ServerRequest&) {
            while (!*opened) {
                std::this_thread::sleep_for(1ms);
            }
            return reply;
        });
    }
    TestApp game({.device = android_device(33), .config = server.config()});
    for (int frame = 0; frame < frames_held_back; ++frame) {
        game.draw_frame();
    }
    *opened = true;
    FrameMeter meter(game);
    for (auto _ : state) {
        state.SetIterationTime(meter.draw());
    }
    meter.report(state);
}

const bool replies_registered = [] {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"reply/usual", {}},
        {"reply/remote_config", {remote_config}},
        {"reply/notice", {notice}},
        {"reply/ad_settings", {ad_settings}},
        {"reply/games_list", {games_list}},
        {"reply/all", {remote_config, notice, ad_settings, games_list}},
    };
    for (const auto& [name, enlarged] : cases) {
        add_benchmark(name, frames_measured,
                      [enlarged](auto& state) { measure_replies(state, enlarged); });
    }
    return true;
}();

}  // namespace
}  // namespace fornelo
