#pragma once

#include "engine/widgets/push_button.h"

namespace fornelo {

/// The menu's big green button. It wobbles now and then while it waits, and sinks under a finger.
class PlayButton : public PushButton {
public:
    /// `on_play` is called when a finger is lifted on it.
    PlayButton(Parent parent, Vec2 position, Callback on_play);

private:
    void follow(const TouchEvent& touch);
    void set_pressed(bool pressed);
    void start_idle_pulse();

    Callback on_play_;
    bool pressed_ = false;
};

}  // namespace fornelo
