#pragma once

#include <optional>

#include "app/advertising.h"
#include "app/back_key.h"
#include "app/services.h"
#include "crosspromo/lib_crosspromo_icon.h"
#include "crosspromo/lib_crosspromo_v3.h"
#include "devtools/console.h"
#include "engine/engine.h"
#include "frame/frame_modules.h"
#include "frame/lib_system_ui.h"
#include "toolkit/toolkit.h"

namespace fornelo {

/// The game: it builds every module, in the order of start-up, and hands each what it needs.
class App : private Owner {
public:
    static constexpr Millis start_delay = 250;

    /// The first stage of start-up; the rest follows after `start_delay`. Throws ConfigError.
    App(Engine& engine, const Extensions& extensions, const Build& build);
    ~App();

    Frame& frame() { return frame_; }

    /// The settings that the frame shows read-only, for a tool or a test that writes into them.
    Settings& mivora_settings() { return modules_.mivora_settings(); }

    /// What the popups tell the reminders.
    NotificationsInitBlock& notifications_init_blocked() { return notifications_init_blocked_; }

    /// These throw until start-up has made them.
    const Toolkit& toolkit() const { return toolkit_.value(); }
    Advertising& advertising() { return advertising_.value(); }
    LibCrosspromoIcon& lib_crosspromo_icon() { return lib_crosspromo_icon_.value(); }

private:
    void start_app();
    void execute_main();
    void add_black_bars();
    void print_screen_figures();
    void open_menu();

    Engine& engine_;
    FrameModules modules_;
    Frame& frame_ = modules_.frame();
    const Settings& settings_ = frame_.mivora_settings;
    Logger log_ = frame_.logger("MAIN");
    Console console_{frame_, engine_.stage};
    NotificationsInitBlock notifications_init_blocked_;
    Services services_{frame_, modules_.mivora_settings(), notifications_init_blocked_};

    // Each of these is made when start-up comes to it.
    std::optional<LibSystemUi> lib_system_ui_;
    std::optional<ParentalGate> parental_gate_;
    std::optional<Advertising> advertising_;
    std::optional<LibUi> lib_ui_;
    std::optional<BackKey> back_key_;
    std::optional<Toolkit> toolkit_;
    std::optional<LibCrosspromoV3> lib_crosspromo_v3_;
    std::optional<LibCrosspromoIcon> lib_crosspromo_icon_;
};

}  // namespace fornelo
