#pragma once

#include "engine/display/image.h"
#include "toolkit/lib_object.h"

namespace fornelo {

/// The menu's button at the bottom right, visible while the setting `more_mivora_games` is true.
class MoreGamesButton : public ManagedObject {
public:
    struct Actions {
        Callback on_appear;  ///< Remote configuration has switched it on.
        Callback on_open;
    };

    MoreGamesButton(Parent parent, const Frame& frame, Logger log, Actions actions);

    /// Makes it shrink a little while a finger is on it.
    bool touch_feedback_enabled = false;
    double touch_feedback_scale = 0.95;

private:
    bool touch(const TouchEvent& event);
    void set_active(bool on);
    void press();
    void remote_config_event();
    void on_destroy() override;

    const Logger log_;
    const Actions actions_;
    Image& button_;
    Image& exclamation_;
    bool enabled_ = true;
    bool touch_active_ = false;
};

}  // namespace fornelo
