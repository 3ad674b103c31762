#pragma once

#include "app/app.h"
#include "support/test_engine.h"

namespace fornelo {

/// The whole game, just launched. Script the stand-ins, if need be, and then `start` it.
///
///     TestApp game({.device = android_device(33), .config = server.config()});
///     game.start();
///     game.tap("menu/button_start.png");
class TestApp : public TestEngine {
public:
    explicit TestApp(const TestOptions& options = {});

    /// Runs start-up until the menu is there.
    void start();

    App app;
    Frame& frame = app.frame();
    Settings& mivora_settings = app.mivora_settings();  ///< For a test to write into.
    NotificationsInitBlock& notifications_init_blocked = app.notifications_init_blocked();
};

}  // namespace fornelo
