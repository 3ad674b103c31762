/*
 * Builds the app on the test engine and sends it the start event; `start` then runs frames until
 * some scene is current.
 */
#include "support/test_app.h"

namespace fornelo {

TestApp::TestApp(const TestOptions& options)
    : TestEngine(options),
      app(engine, stand_ins.extensions(),
          {.target = options.target, .debug = options.debug, .overlay = options.config}) {
    engine.send(SystemEvent::Type::applicationStart);
}

void TestApp::start() {
    wait_until([this] { return engine.scenes.current() != nullptr; });
}

}  // namespace fornelo
