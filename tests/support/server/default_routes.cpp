/*
 * Calls the six service functions in turn on one server, which gathers all their routes.
 */
#include "support/server/default_routes.h"

namespace fornelo {

void add_default_routes(StandInServer& server) {
    add_web_site_routes(server);
    add_game_picture_routes(server);
    add_crosspromo_routes(server);
    add_ad_routes(server);
    add_house_ad_routes(server);
    add_services_routes(server);
}

}  // namespace fornelo
