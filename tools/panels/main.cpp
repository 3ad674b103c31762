/*
 * Starts the game on the desktop, covers it with the panel harness and sends the device's printed
 * lines to the harness console.
 */
#include "host/desktop.h"
#include "panels/panel_harness.h"

int main(int argc, char** argv) {
    using namespace fornelo;
    return launch(argc, argv, Program::game, [](const LaunchOptions& options) {
        Desktop desktop(options);
        Group& stage = desktop.engine().stage;
        App app(desktop.engine(), desktop.extensions(), options.build);
        // The harness needs an app that has finished starting, hence the delay.
        stage.after(App::start_delay, [&] {
            auto& harness = stage.add<PanelHarness>(app);
            desktop.device().printed.listen(
                harness, [&harness](std::string_view line) { harness.print(line); });
        });
        desktop.run();
    });
}
