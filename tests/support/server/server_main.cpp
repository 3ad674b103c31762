// Runs the stand-in server until it is interrupted. Standard output gets one line, the path of a
// file for the game's --config; the requests go to standard error.

#include <csignal>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "host/directories.h"
#include "support/command_line.h"
#include "support/server/default_routes.h"

namespace fornelo {
namespace {

int serve() try {
    // Blocked before the server's threads start, so that they come to the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&endings, ending);
    }
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    StandInServer server(
        [](const auto& request) { std::cerr << "GET " << request.target << '\n'; });
    add_default_routes(server);

    const TemporaryDirectory folder;
    const std::string config = folder.path() / "config.json";
    if (!(std::ofstream(config) << server.config().dump(2) << std::endl)) {
        throw std::runtime_error("could not write " + config);
    }
    std::cout << config << std::endl;
    std::cerr << "Serving " << server.url("/") << " until Ctrl+C. Start the game with:\n"
              << "  ./play --config " << config << '\n';

    int ending = 0;
    sigwait(&endings, &ending);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "fornelo-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace fornelo

int main(int argc, char** argv) {
    CLI::App parser("Stands in for all of the servers, on loopback, until it is interrupted",
                    "fornelo-server");
    return fornelo::run_command_line(parser, argc, argv, fornelo::serve);
}
