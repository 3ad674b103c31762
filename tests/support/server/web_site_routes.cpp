/*
 * Serves a one-line HTML page at exactly "/", and nowhere below.
 */
#include "support/server/default_routes.h"

namespace fornelo {

void add_web_site_routes(StandInServer& server) {
    server.route("/", {.body = "<h1>Fornelo's stand-in server</h1>", .content_type = "text/html"});
}

}  // namespace fornelo
