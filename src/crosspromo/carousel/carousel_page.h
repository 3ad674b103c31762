#pragma once

#include "crosspromo/icon/icon_list.h"
#include "engine/display/group.h"
#include "engine/display/image.h"

namespace fornelo {

/// One game of the carousel: its creative and a pulsing download button. Its origin is its centre.
class CarouselPage : public Group {
public:
    CarouselPage(Parent parent, const Layout& layout, const PromotedGame& game);

    /// Decodes the creative, which takes a frame or two. Only the first call does anything.
    void load_creative();

    DisplayObject& download_button() { return *download_button_; }
    void animate_download_button(bool on);

private:
    std::optional<PromoImage> waiting_creative_;
    Group& creative_ = add<Group>();
    Image* download_button_;
    TaskSlot bounce_download_;
};

}  // namespace fornelo
