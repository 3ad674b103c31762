#pragma once

#include "engine/render/picture_budget.h"
#include "toolkit/lib_object.h"
#include "toolkit/ui_effects.h"

namespace fornelo {

/// A view over the whole screen that fades in, keeps the keys from the scene, and fades out and
/// destroys itself on the back key or its close button.
class FullScreenView : public ManagedObject {
public:
    /// Whether it answers touches: not during its fades, nor while a button plays its bounce.
    bool enabled() const { return open_ && !busy_; }

protected:
    FullScreenView(Parent parent, const Frame& frame, Logger log);

    /// Makes the object the close button, which plays this bounce before the view fades. It keeps
    /// clear of the privacy notice while that shows.
    void close_by(DisplayObject& button, Bounce press);

    /// Plays the button sound and the bounce, and takes no touches until that has ended. Its
    /// callback is dropped when the view has begun to close by then.
    void play_press(DisplayObject& button, Bounce press);

    void on_destroy() override;

    const Logger log_;

    /// What the pictures of the view may take.
    PictureBudget pictures_;

private:
    void keep_clear_of_notice(DisplayObject& button);
    void key(const KeyEvent& event);
    void fade_to(double target, Callback on_complete);
    void close();

    bool open_ = false;
    bool busy_ = false;
};

}  // namespace fornelo
