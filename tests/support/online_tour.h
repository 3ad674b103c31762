#pragma once

#include <set>
#include <string>

#include "support/test_app.h"

namespace fornelo {

/// From launch to the kitchen, by way of all that the servers supply and the game stores. Gives
/// what there was to see of "notice", "more games", "carousel", "network ad" and "house ad".
std::set<std::string> take_online_tour(TestApp& game);

}  // namespace fornelo
