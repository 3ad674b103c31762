/*
 * Starts the game through launch, whose callback builds a Desktop, then the App on its engine.
 */
#include "app/app.h"
#include "host/desktop.h"

int main(int argc, char** argv) {
    using namespace fornelo;
    return launch(argc, argv, Program::game, [](const LaunchOptions& options) {
        Desktop desktop(options);
        const App app(desktop.engine(), desktop.extensions(), options.build);
        desktop.run();
    });
}
