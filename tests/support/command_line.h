#pragma once

#include <functional>

#include <CLI/CLI.hpp>

namespace fornelo {

/// The body of a developer program's `main`: parses the arguments that `parser` declares and
/// returns what `run` returns. The help goes to standard output with status 0; a bad argument is
/// one line on standard error with status 2, and `run` is not called.
int run_command_line(CLI::App& parser, int argc, char** argv, const std::function<int()>& run);

}  // namespace fornelo
