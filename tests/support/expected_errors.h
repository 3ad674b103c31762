#pragma once

#include <string>

namespace fornelo {

/// Keeps what is written to standard error while it lives out of the test's output, and fails the
/// test for a line that doesn't match `line_pattern`. The libraries below the game complain there
/// of a damaged picture, which a test makes on purpose.
class ExpectedErrors {
public:
    explicit ExpectedErrors(std::string line_pattern);
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

private:
    std::string line_pattern_;
};

/// What the PNG decoder writes of a damaged picture.
inline constexpr const char* png_decoder_errors = "libpng error: .*";

}  // namespace fornelo
