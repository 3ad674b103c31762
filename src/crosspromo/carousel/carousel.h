#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crosspromo/carousel/carousel_page.h"
#include "crosspromo/carousel/page_ring.h"
#include "crosspromo/full_screen_view.h"
#include "toolkit/parental_gate.h"

namespace fornelo {

/// One full-screen page a game, turned by dragging, by a swipe or by two arrows.
class Carousel : public FullScreenView {
public:
    struct Content {
        std::vector<PromotedGame> games;  ///< At least one.
        std::string first_sku;            ///< The game that shows first, if it is among them.
        Callback on_closed;
    };

    Carousel(Parent parent, const Frame& frame, ParentalGate& parental_gate, Logger log,
             Content content);

private:
    /// The side from which the next page comes, as the sign of the pages' movement.
    enum Side { left = 1, right = -1 };

    void add_pages();
    void add_arrow(Side side);
    void add_dots();
    void add_corners();
    bool touch(const TouchEvent& event);
    void end_drag(const TouchEvent& event);
    void turn(Side side, std::string_view mode);
    void slide(double to_x, Millis time, std::string_view mode);
    void show_ring();
    void on_creative_displayed(std::string_view mode);
    void press_download(std::size_t index);
    void offer_store(const PromotedGame& game);
    void on_destroy() override;

    ParentalGate& parental_gate_;
    const Content content_;
    const Box screen_ = frame().layout.visible;
    const double safe_inset_ = frame().layout.get_safe_offset();
    PageRing ring_;
    std::vector<CarouselPage*> pages_;
    std::vector<Image*> full_dots_;
    std::optional<std::size_t> current_creative_;
    bool arrows_disabled_ = false;
    Millis start_time_ = 0;
    double finger_x_ = 0;
    TaskSlot snap_middle_;
};

}  // namespace fornelo
