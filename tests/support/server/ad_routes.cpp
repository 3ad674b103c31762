/*
 * Answers the ad settings request with one fixed record, serialised once as the route is added.
 * Its three stores list the same four hooks and differ only in the network named.
 */
#include "support/server/default_routes.h"

namespace fornelo {

void add_ad_routes(StandInServer& server) {
    using nlohmann::json;
    const auto hook = [](const char* provider, const char* type, int priority) {
        return json{{"p", provider}, {"pid", "made-up-pid"}, {"sid", "made-up-sid"},
                    {"ty", type},    {"pr", priority},       {"s", 1},
                    {"v", "100"}};
    };
    const auto store = [&](const char* network) {
        // Objects in braces make a JSON array here, as they are not pairs of a string and a value.
        return json{hook(network, "interstitial", 1), hook("mivora", "interstitial", 2),
                    hook(network, "rewarded_video", 1), hook(network, "banner", 1)};
    };
    const json record{
        {"a", "fornelo"},
        {"uh", "6"},
        {"tba", "60"},
        {"h", "minigame_finished, minigame_exit"},
        {"s",
         {{"play", store("ironsource")},
          {"itunes", store("ironsource")},
          {"amazon", store("admob")}}},
    };
    server.route("/ads/get_settings_v3.php", {.body = record.dump()});
}

}  // namespace fornelo
