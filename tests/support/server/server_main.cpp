// Runs the stand-in server until it is interrupted. Standard output gets one line, the path of a
// file for the game's --config; the requests go to standard error.

#include <csignal>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "host/directories.h"
#include "support/server/default_routes.h"

int main() try {
    using namespace fornelo;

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
} catch (const std::exception& error) {
    std::cerr << "fornelo-server: " << error.what() << '\n';
    return 1;
}
