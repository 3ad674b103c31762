#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace fornelo {

/// The reply to "/mivora_igxp.php" with the first `count` made-up games, each shown for 8 s.
nlohmann::json icon_list_reply(const std::string& host, std::size_t count);

/// The reply to "/cooking_games/list.php"; its version is `count`. Beyond the fifth, the made-up
/// games come again under other ids.
nlohmann::json games_list_reply(const std::string& host, std::size_t count);

}  // namespace fornelo
