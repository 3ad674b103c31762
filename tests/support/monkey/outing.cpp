#include "support/monkey/outing.h"

#include "support/monkey/monkey.h"
#include "support/server/default_routes.h"

namespace fornelo {
namespace {

/// Switches on the rate prompt, and has ads come often.
void make_eventful(StandInServer& server, bool house_ads_first) {
    server.route("/c/mivora_rc.php", {.body = R"({"success": 1, "mg": 1, "xp": 1, "rd": 1})"});
    // Changes the reply that the server already gives, so the default routes have to be there
    // first.
    Json record = Json::parse(server.reply_to("/ads/get_settings_v3.php").body);
    record["tba"] = 5;
    for (Json& hooks : record["s"]) {
        for (Json& hook : hooks) {
            if (house_ads_first && hook["p"] == "mivora") {
                hook["pr"] = 0;
            }
        }
    }
    server.route("/ads/get_settings_v3.php", {.body = record.dump()});
}

void spoil(const ServerRequest& request, ServerReply& reply, Random& random) {
    using enum ServerReply::Delivery;
    // Each reply that never ends costs two seconds of real time.
    constexpr int replies_to_a_hang = 100;
    const std::string& body = reply.body;
    // The rows copy what they need out of `reply`, so one of them can replace it below.
    const ServerReply spoilt[] = {
        {.status = 500, .body = body},
        {.status = 404, .body = "<html>Not found</html>", .content_type = "text/html"},
        {.status = 304},
        {.body = ""},
        {.body = "[null, 7]"},
        {.body = body.substr(0, body.size() / 2), .content_type = reply.content_type},
        {.body = body, .delivery = cut_off},
        ServerReply::redirect(request.target),
    };
    // One reply in a hundred hangs and a quarter of the others are spoilt, which leaves nearly
    // three in four as they were.
    if (random.between(1, replies_to_a_hang) == 1) {
        reply.delivery = never_finished;
    } else if (random.between(1, 4) == 1) {
        reply = random.pick(spoilt);
    }
}

void misbehave(StandInServer& server, std::uint64_t seed) {
    // A generator for each path, since requests of one frame arrive in any order.
    server.tamper([seed, generators = std::map<std::string, Random>()](const ServerRequest& request,
                                                                       ServerReply& reply) mutable {
        const auto [entry, is_new] = generators.try_emplace(request.path());
        // Seeded only when a path first comes. Seeding at every request would repeat the same
        // draw, and a path would be spoilt each time or never. The hash gives paths of the same
        // launch different sequences.
        if (is_new) {
            entry->second.seed(seed ^ std::hash<std::string>()(request.path()));
        }
        spoil(request, reply, entry->second);
    });
}

}  // namespace

Outing Outing::of(std::uint64_t seed) {
    using enum Server;
    constexpr const char* targets[] = {"play", "play", "itunes", "amazon", "windows", "vortalen"};
    constexpr const char* devices[] = {"simulator", "ios", "android:19", "android:28",
                                       "android:33"};
    constexpr PixelSize screens[] = {{320, 480}, {360, 640}, {720, 1280}, {540, 1200}, {768, 1024}};
    constexpr Server servers[] = {behaving, behaving, misbehaving, misbehaving, absent};
    // The initialisers below run in the order they are written, so that order is part of what a
    // seed means: adding or moving a draw gives the known seeds other launches. An entry that
    // stands twice in a table comes up twice as often.
    Random random;
    random.seed(seed);
    return {.seed = seed,
            .options = {.target = random.pick(targets),
                        .debug = random.between(0, 2) == 0,
                        .device = device_named(random.pick(devices)).value(),
                        .config = {{"parental_gate", random.coin()},
                                   {"rate_dialog_graphic_mode", random.coin()},
                                   {"banners_disabled", random.coin()},
                                   {"hide_minigame_popups", random.between(0, 7) == 0}},
                        .screen = random.pick(screens),
                        .insets = random.coin() ? Insets{} : Insets{30, 0, 20, 0}},
            .server = random.pick(servers)};
}

Outing::Result Outing::run(int events, const std::set<std::string>& wanted) const {
    constexpr int longest_search = 15'000;
    StandInServer stand_in;
    add_default_routes(stand_in);
    // Parses one of the server's replies, so it runs before any tampering is set up. Even seeds
    // put house ads first.
    make_eventful(stand_in, seed % 2 == 0);
    if (server == Server::misbehaving) {
        misbehave(stand_in, seed);
    }
    TestOptions launch = options;
    // An absent server runs as well, but the game is not given its configuration.
    if (server != Server::absent) {
        launch.config.update(stand_in.config());
    }

    Result result;
    TestApp game(launch);
    // Errors are to be gathered as faults while play goes on, so the rig's own way of failing on
    // them is switched off.
    game.fail_on_error.cancel();
    game.journal.error.listen(game, [&](const std::string& text) {
        result.faults.push_back(fmt::format("at {:.0f} ms: {}", game.now(), text));
    });
    Monkey monkey(game, seed);
    monkey.play(events);
    // An empty `wanted` is included in any set, so no event is added then. Otherwise events come
    // one by one until all these screens were seen, 15,000 at most. The search needs both ranges
    // sorted, as sets are.
    for (int more = 0; more < longest_search && !std::ranges::includes(monkey.screens(), wanted);
         ++more) {
        monkey.play(1);
    }
    // Comes after all other play, as the test that the game can still be led back to its menu and
    // on.
    if (!monkey.finds_the_menu()) {
        const std::string picture = fmt::format("stuck-{}.png", seed);
        game.shot(picture);
        result.faults.push_back("stuck, see " + picture);
    }
    result.screens = monkey.screens();
    return result;
}

std::string Outing::describe() const {
    // Indexed by the value of `server`, so the order must be that of the enumerators.
    constexpr const char* moods[] = {"behaving", "misbehaving", "absent"};
    const DeviceInfo& device = options.device;
    return fmt::format("seed {}: {}{} on {} {}, {}x{}, server {}, {}", seed, options.target,
                       options.debug ? " (debug)" : "", device.model, device.api_level,
                       options.screen.width, options.screen.height, moods[static_cast<int>(server)],
                       options.config.dump());
}

}  // namespace fornelo
