#pragma once

#include "crosspromo/icon/icon_list.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/render/picture_budget.h"

namespace fornelo {

/// One game of the carousel: its creative and a pulsing download button. Its origin is its centre.
class CarouselPage : public Group {
public:
    CarouselPage(Parent parent, const Layout& layout, const PromotedGame& game);

    /// Shows the creative, if the budget has room for it, once its pixels have come. Only the
    /// first call after the page was made or unloaded does anything.
    void load_creative(PictureBudget& budget);

    /// Lets go of the creative's pixels until it is loaded again.
    void unload_creative();

    DisplayObject& download_button() { return *download_button_; }
    void animate_download_button(bool on);

private:
    const PromoImage image_;
    bool loaded_ = false;
    Group& creative_ = add<Group>();
    Image* download_button_;
    TaskSlot bounce_download_;
};

}  // namespace fornelo
