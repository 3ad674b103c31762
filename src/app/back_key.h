#pragma once

#include "engine/scenes.h"
#include "toolkit/lib_ui.h"

namespace fornelo {

/// The app's one key listener. An overlay gets the keys first; then the back key goes to the rate
/// dialog or the scene, or leads to the menu, or from there out of the app.
class BackKey : private Owner {
public:
    BackKey(const Frame& frame, Scenes& scenes, LibUi& lib_ui);

private:
    bool on_key(const KeyEvent& key);
    void go_back();
    void ask_to_exit();

    const Frame& frame_;
    Scenes& scenes_;
    LibUi& lib_ui_;
    Logger log_ = frame_.logger("MAIN");
};

}  // namespace fornelo
