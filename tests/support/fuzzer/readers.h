#pragma once

#include <string>
#include <vector>

#include "support/server/stand_in_server.h"
#include "support/test_app.h"

namespace fornelo {

/// A place where input from outside comes into the game.
struct Reader {
    std::string name;

    /// The request that it reads the reply to, as far as that tells it from others; or its file.
    std::string source;

    /// Keys and values that it knows and a good input may lack, with spaces between them.
    std::string words;

    /// Hands a text straight to the reader, and the result to whatever shows it.
    void (*read)(TestApp& game, StandInServer& server, const std::string& text) = nullptr;

    /// A good input, where the source's own reply or file is none.
    std::string (*good_input)() = nullptr;

    bool is_file() const { return !source.starts_with('/'); }
};

const std::vector<Reader>& readers();

}  // namespace fornelo
