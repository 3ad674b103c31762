// Our own longest frame from launch, while the servers send the largest replies that the game
// takes in. "reply/usual" is the same launch with the usual replies.

#include <fmt/format.h>

#include "frame_meter.h"
#include "support/server/default_routes.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

constexpr int frames_from_launch = 600;
constexpr std::size_t padding_bytes = 15 << 20;
constexpr int hooks = 100'000;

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
ServerReply padded(StandInServer& server, const std::string& target) {
    ServerReply reply = server.reply_to(target);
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
    return {.body = R"({"a":"fornelo","uh":"6","tba":"60","s":{"play":)" + list + "}}"};
}

using Change = std::function<void(StandInServer&)>;

Change pad(std::string path, std::string target) {
    return [=](StandInServer& server) { server.route(path, padded(server, target)); };
}

const Change remote_config = pad("/c/mivora_rc.php", "/c/mivora_rc.php");
const Change notice = pad("/get_gdpr_config.php", "/get_gdpr_config.php");
const Change games_list = pad("/cooking_games/list.php", "/cooking_games/list.php");
const Change icon_list = pad("/mivora_igxp.php", "/mivora_igxp.php");
const Change ad_settings = [](StandInServer& server) {
    server.route("/ads/get_settings_v3.php", many_hooks());
};

void measure(benchmark::State& state, const std::vector<Change>& changes) {
    StandInServer server;
    add_default_routes(server);
    for (const Change& change : changes) {
        change(server);
    }
    TestApp game({.device = android_device(33), .config = server.config()});
    FrameMeter meter(game);
    for (auto _ : state) {
        state.SetIterationTime(meter.draw());
    }
    meter.report(state);
}

const bool registered = [] {
    const std::pair<std::string, std::vector<Change>> cases[] = {
        {"reply/usual", {}},
        {"reply/remote_config", {remote_config}},
        {"reply/notice", {notice}},
        {"reply/ad_settings", {ad_settings}},
        {"reply/games_list", {games_list}},
        {"reply/icon_list", {icon_list}},
        {"reply/all", {remote_config, notice, ad_settings, games_list}},
    };
    for (const auto& [name, changes] : cases) {
        add_benchmark(name, frames_from_launch,
                      [changes](auto& state) { measure(state, changes); });
    }
    return true;
}();

}  // namespace
}  // namespace fornelo
