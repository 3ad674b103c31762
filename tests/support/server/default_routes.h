#pragma once

#include "support/server/stand_in_server.h"

namespace fornelo {

/// Makes the server answer as the real ones do on a good day. Routes added later take precedence.
void add_default_routes(StandInServer& server);

// One function a service, each in a file of its own and called by `add_default_routes`.
void add_web_site_routes(StandInServer& server);
void add_game_picture_routes(StandInServer& server);
void add_crosspromo_routes(StandInServer& server);
void add_ad_routes(StandInServer& server);
void add_house_ad_routes(StandInServer& server);
void add_services_routes(StandInServer& server);

}  // namespace fornelo
