#pragma once

#include "engine/display/group.h"
#include "frame/frame.h"
#include "lib_ads/ad_display.h"

namespace fornelo {

/// Draws the ad loading screen and the banner's border on the stage.
class StageAdDisplay : public AdDisplay {
public:
    StageAdDisplay(const Frame& frame, Group& stage) : frame_(frame), stage_(stage) {}

    void open_loading_screen() override;
    void close_loading_screen() override { ad_loading_screen_.remove(); }

    void show_border(Edge edge) override;
    void hide_border() override;
    void remove_border() override { banner_bg_.remove(); }

private:
    const Frame& frame_;
    Group& stage_;
    Handle<DisplayObject> ad_loading_screen_;
    Handle<DisplayObject> banner_bg_;
};

}  // namespace fornelo
