/*
 * Turns key events into steps back through the app. While an overlay blocks the keys, they are
 * passed to it and go no further; otherwise a press of the back key runs go_back, which stops at
 * the first taker: the rate dialog, then the current scene, then the way to the menu or the
 * question about leaving.
 */
#include "app/back_key.h"

#include "kitchen/scene_names.h"

namespace fornelo {

BackKey::BackKey(const Frame& frame, Scenes& scenes, LibUi& lib_ui)
    : frame_(frame), scenes_(scenes), lib_ui_(lib_ui) {
    frame.runtime.keys.listen(*this, [this](const KeyEvent& key) { return on_key(key); });
}

bool BackKey::on_key(const KeyEvent& key) {
    if (frame_.overlays.KEY_EVENT_BLOCKED()) {
        log_.plain("MAIN: KEY_EVENT_BLOCKED");
        frame_.overlays.deliver(key);
    } else if (is_back_key_down(key, frame_.device())) {
        go_back();
    }
    // The answer depends on the key alone: it is the same whether an overlay took the key, go_back
    // ran or the back key was just released.
    return is_back_key(key, frame_.device());
}

void BackKey::go_back() {
    frame_.sounds.playSound();
    if (lib_ui_.rate_dialog) {
        lib_ui_.rate_dialog->onBackButtonPressed();
        return;
    }
    if (scenes_.current() && scenes_.current()->onBackButtonPressed()) {
        return;
    }
    if (scenes_.current_name() == menu_scene) {
        ask_to_exit();
    } else {
        scenes_.go_to(menu_scene, scene_fade_time);
    }
}

void BackKey::ask_to_exit() {
    // The index of "Yes", the first button; with another index the app stays open.
    constexpr int yes = 1;
    frame_.runtime.alerts.show(*this, {.title = "Confirmation",
                                       .message = "Do you really want to exit?",
                                       .buttons = {"Yes", "No"},
                                       .on_close = [this](int index) {
                                           if (index == yes) {
                                               frame_.runtime.device.request_exit();
                                           }
                                       }});
}

}  // namespace fornelo
