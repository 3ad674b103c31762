/*
 * Answers each line of standard input with a dump of JSON, flushed at once so that a caller on a
 * pipe can wait for it, between the application's start event and its exit event.
 */
#include <iostream>

#include "app/app.h"
#include "support/driver/commands.h"

int main(int argc, char** argv) {
    using namespace fornelo;
    return launch(argc, argv, Program::driver, [](const LaunchOptions& options) {
        Rig rig(options);
        const App app(rig.engine, rig.stand_ins.extensions(), options.build);
        rig.engine.send(SystemEvent::Type::applicationStart);
        for (std::string line; std::getline(std::cin, line);) {
            std::cout << json::dump(run_command(rig, line)) << std::endl;
        }
        rig.engine.send(SystemEvent::Type::applicationExit);
    });
}
