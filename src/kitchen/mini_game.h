#pragma once

#include "engine/display/image.h"
#include "frame/layout.h"
#include "toolkit/image_button.h"

namespace fornelo {

/// A game over the table. It takes every touch, and when it ends it removes itself and then calls
/// the `on_exit` that it was started with, once.
class MiniGame : public Group {
public:
    /// From its start until its teardown.
    bool active() const { return alive(); }

    virtual void onBackButtonPressed() = 0;

protected:
    MiniGame(Parent parent, const Layout& layout, Callback on_exit);

    void exit_game();

    /// Fades in over the scene, and swallows the touches that no later listener takes.
    Image& backdrop;

private:
    Callback on_exit_;
};

/// The round button with a cross that both games use.
ImageButton& add_close_button(Group& parent, Vec2 position, Callback on_release);

}  // namespace fornelo
