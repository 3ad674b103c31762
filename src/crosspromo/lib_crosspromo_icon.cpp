/*
 * Links the list's data, the current button and the carousel. Data that is ready goes to the
 * button through `show_icon`, a tap comes back through `new_crosspromo`, and the carousel's
 * closing sets the button's rotation going again.
 */
#include "crosspromo/lib_crosspromo_icon.h"

#include "crosspromo/carousel/carousel.h"
#include "crosspromo/icon/icon_events.h"

namespace fornelo {

LibCrosspromoIcon::LibCrosspromoIcon(const Frame& frame, ParentalGate& parental_gate)
    : log(frame.logger("LIB CROSSPROMO ICON:")),
      frame_(frame),
      parental_gate_(parental_gate),
      data_(frame, log, [this](bool no_bounce) { show_icon(no_bounce); }) {}

IconButton& LibCrosspromoIcon::new_crosspromo_button(Group& parent, double icon_scale) {
    // The handle is set before `init`, which may call `show_icon` at once.
    crosspromo_button_obj_ = parent.add<IconButton>(frame_, *this, icon_scale);
    data_.init();
    return *crosspromo_button_obj_;
}

void LibCrosspromoIcon::new_crosspromo(Group& stage, const std::string& app_sku) {
    if (crosspromo_obj_ || games().empty()) {
        return;
    }
    Carousel::Content content{
        .games = games(), .first_sku = app_sku, .on_closed = [this] { on_carousel_closed(); }};
    crosspromo_obj_ = stage.add<Carousel>(frame_, parental_gate_, log, std::move(content));
}

std::size_t LibCrosspromoIcon::next_icon(std::size_t count) {
    // With three icons the results run 0, 1, 2, 0. If the last number was 5 and only three icons
    // are left, it starts again at 0.
    last_icon_id_ = last_icon_id_ < count ? last_icon_id_ + 1 : 1;
    return last_icon_id_ - 1;
}

void LibCrosspromoIcon::show_icon(bool no_bounce) {
    if (crosspromo_button_obj_) {
        crosspromo_button_obj_->show_icon(no_bounce);
    }
}

void LibCrosspromoIcon::on_carousel_closed() {
    constexpr Millis pause = 250;
    if (crosspromo_button_obj_) {
        crosspromo_button_obj_->change_icon_after(pause);
    }
    frame_.runtime.events.dispatch(OnCrosspromoOpen{.mode = false});
}

}  // namespace fornelo
