/*
 * Registers the replies of two small services: a fixed set of switches, and the privacy notice.
 */
#include <nlohmann/json.hpp>

#include "support/server/default_routes.h"

namespace fornelo {

void add_services_routes(StandInServer& server) {
    server.route("/c/mivora_rc.php", {.body = R"({"success": true, "mg": "1", "xp": "1"})"});

    server.route("/get_gdpr_config.php", [](const ServerRequest& request) {
        // Built for each request, because the policy's address needs the host that was asked. A
        // request with `action` gets an empty object instead.
        const nlohmann::json notice{
            {"t",
             R"(We use device identifiers to show ads.\nTap here to read our Privacy Policy.)"},
            {"ttc", 10'000},
            {"pp", "https://" + request.host + "/privacy-policy.shtml"},
            {"n", 1},
        };
        return ServerReply{.body = request.param("action") ? "{}" : notice.dump()};
    });
}

}  // namespace fornelo
