#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/io/json.h"

namespace fornelo {

/// Makes damaged copies of a good input, most of them whole enough to get deep into its reader.
class Mutator {
public:
    /// `words` are keys and values that the reader knows and the sample lacks.
    Mutator(std::string sample, std::vector<std::string> words, std::uint64_t seed);

    std::string next();

private:
    void change_structure(Json& record);
    void change_bytes(std::string& text);
    Json strange_value();

    std::string sample_;
    std::optional<Json> record_;  ///< Absent when the sample is no JSON.
    std::vector<std::string> words_;
    Random random_;
};

}  // namespace fornelo
