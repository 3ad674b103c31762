/*
 * Turns parsing results into an exit status and calls `run` outside the try block, so its
 * exceptions reach the caller.
 */
#include "support/command_line.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace fornelo {

int run_command_line(CLI::App& parser, int argc, char** argv, const std::function<int()>& run) {
    constexpr int bad_usage_status = 2;
    try {
        // CLI::CallForHelp derives from CLI::ParseError, so its handler must come first.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        std::string line = error.what();
        std::ranges::replace(line, '\n', ' ');
        std::cerr << parser.get_name() << ": " << line << '\n';
        return bad_usage_status;
    }
    return run();
}

}  // namespace fornelo
