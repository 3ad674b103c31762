// Runs the stand-in server until it is interrupted. Standard output gets one line, the path of a
// file for the game's --config; the requests go to standard error.

#include <csignal>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "host/directories.h"
#include "support/command_line.h"
#include "support/server/default_routes.h"
#include "support/server/hostile_pictures.h"
#include "support/server/huge_pictures.h"

namespace fornelo {
namespace {

int serve(bool large_posters) try {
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
    if (large_posters) {
        constexpr std::size_t games = 5;
        constexpr int side = 4096;
        constexpr int scans = 20000;
        const std::vector<std::string> posters{scan_bomb_jpeg(side, scans),
                                               progressive_jpeg(side, side)};
        server.route("/mivora_igxp.php", {.body = jpeg_poster_list(server, games, posters).dump()});
    }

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
    bool large_posters = false;
    parser.add_flag(
        "--large-posters", large_posters,
        "The cross-promotion icon's games have posters of 4096 x 4096, the first a JPEG of "
        "20,000 scans");
    return fornelo::run_command_line(parser, argc, argv,
                                     [&] { return fornelo::serve(large_posters); });
}
