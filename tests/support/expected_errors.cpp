/*
 * Captures standard error from construction to destruction and then matches each whole line
 * against the pattern; silence passes, and two of these must not overlap, since GoogleTest allows
 * one capture at a time.
 */
#include "support/expected_errors.h"

#include <sstream>

#include <gmock/gmock.h>

namespace fornelo {

ExpectedErrors::ExpectedErrors(std::string line_pattern) : line_pattern_(std::move(line_pattern)) {
    testing::internal::CaptureStderr();
}

ExpectedErrors::~ExpectedErrors() {
    std::istringstream lines(testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_THAT(line, testing::MatchesRegex(line_pattern_));
    }
}

}  // namespace fornelo
