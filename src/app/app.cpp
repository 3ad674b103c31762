/*
 * Starts the game in two stages and keeps its modules. The constructor prepares the files, the
 * error log and the overlays; a timer then leads through start_app and execute_main to open_menu.
 * On this path the optional members are filled one after another, and later ones take references
 * to earlier ones, so the order of the calls is also the order of dependence. The scenes come from
 * factories that open_menu registers with the engine.
 */
#include "app/app.h"

#include <algorithm>
#include <iterator>

#include "crosspromo/stored_lists.h"
#include "devtools/debug_panel.h"
#include "devtools/is_dev_machine.h"
#include "engine/display/shapes.h"
#include "kitchen/game_scene.h"
#include "kitchen/menu/menu_scene.h"
#include "kitchen/scene_names.h"

namespace fornelo {

App::App(Engine& engine, const Extensions& extensions, const Build& build)
    : engine_(engine), modules_(engine, extensions, build) {
    // The house ads clear their own folder.
    engine_.files.remove_drafts(".");
    engine_.device.print(
        fmt::format("Xxxxxxxxxxxxx Loading Fornelo {} xxxxxxxxxxxxxX", settings_.app_version));
    engine_.errors.warning.listen(*this,
                                  [this](const std::string& text) { log_.plain("{}", text); });
    if (settings_.debug && frame_.device().is_simulator()) {
        is_dev_machine(frame_, modules_.mivora_settings(), *this);
    }
    lib_system_ui_.emplace(frame_);
    frame_.overlays.opened.listen(*this, [this] { engine_.touches.cancel(); });
    engine_.timers.after(*this, start_delay, [this] { start_app(); });
}

App::~App() {
    // The screens refer to the modules, so they must go first.
    engine_.discard_stage();
}

// The console is started and made the error handler before the session and the services load, so
// that their errors can reach it.
void App::start_app() {
    add_black_bars();
    console_.start({.font_size = ErrorConsole::error_font_size});
    frame_.utils.errors.handleErrors(&console_);
    frame_.session.load();
    services_.load_remote_config();
    engine_.device.hide_status_bar();
    services_.init_cmp();
    execute_main();
}

// The gate comes before the ads, the ads before LibUi, and LibUi before the back key. Each step
// dereferences an optional that an earlier one filled, and doing so while it is still empty is
// undefined behaviour.
void App::execute_main() {
    print_screen_figures();
    frame_.utils.analytics.init_firebase_analytics();
    services_.load_firebase_remote_config();
    parental_gate_.emplace(frame_, engine_.stage);
    advertising_.emplace(frame_, engine_.stage, *parental_gate_, services_);
    engine_.device.print(fmt::format("suffix:{}", frame_.layout.suffix));
    engine_.device.print(fmt::format("sizeMultiply:{}", frame_.layout.sizeMultiply));
    frame_.session.notifications = settings_.push_notifications;
    frame_.sounds.set_up();
    lib_ui_.emplace(frame_, engine_.stage, advertising_->lib_ads, notifications_init_blocked_);
    back_key_.emplace(frame_, engine_.scenes, *lib_ui_);
    open_menu();
    // The panel's entries need `toolkit_`, which open_menu fills, so this cannot move above that
    // call.
    if (settings_.debug) {
        // The return type `auto&` hands out the service itself, where plain `auto` would ask for a
        // copy. The service is made at the first call.
        const auto lib_firebase = [this]() -> auto& {
            return services_.lib_firebase();
        };
        engine_.stage.add<DebugPanel>(frame_,
                                      debug_entries(*toolkit_, engine_.stage, lib_firebase));
    }
}

void App::add_black_bars() {
    for (const Box& bar : frame_.layout.bars) {
        engine_.stage.add<Rect>(
            {.size = bar.size(), .position = bar.centre(), .fill = Color::black()});
    }
}

void App::print_screen_figures() {
    Device& device = engine_.device;
    const Layout& layout = frame_.layout;
    device.print(fmt::format("*** scale:{}", layout.scale));
    device.print(fmt::format("*** physicalW:{}", layout.physicalW));
    device.print(fmt::format("*** physicalH:{}", layout.physicalH));
    device.print("*** model:" + device.info().model);
    device.print("*** platform:" + device.info().platform_name);
    device.print("*** architecture:" + device.info().architecture);
    device.print(fmt::format("is_old_apple:{}", layout.is_old_apple));
}

void App::open_menu() {
    toolkit_.emplace(Toolkit{frame_, *lib_ui_, *parental_gate_, advertising_->lib_ads});
    lib_crosspromo_v3_.emplace(frame_, *parental_gate_);
    lib_crosspromo_icon_.emplace(frame_, *parental_gate_);
    // Before either list downloads a picture in this run.
    std::vector<std::string> listed = lib_crosspromo_v3_->stored_pictures();
    // Both lists are joined before the clean-up: with one list alone, the pictures of the other
    // would count as unlisted.
    std::ranges::copy(lib_crosspromo_icon_->stored_pictures(), std::back_inserter(listed));
    remove_unlisted_pictures(engine_.files, engine_.picture_shelf, listed);
    const MenuScene::Hooks hooks{
        .load_gdpr_notice = [this] { services_.load_gdpr_notice(engine_, *toolkit_); },
        .init_notifications = [this] { services_.init_notifications(); },
    };
    // The hooks are captured by value, because the factory is still in use after this method has
    // returned.
    engine_.scenes.define(menu_scene, [this, hooks](Group& layer) -> Scene& {
        return layer.add<MenuScene>(*toolkit_, *lib_crosspromo_v3_, hooks);
    });
    engine_.scenes.define(game_scene, [this](Group& layer) -> Scene& {
        return layer.add<GameScene>(*toolkit_, *lib_crosspromo_icon_);
    });
    engine_.scenes.go_to(menu_scene, 0);
}

}  // namespace fornelo
