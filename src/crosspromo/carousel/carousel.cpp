/*
 * Shows promoted games as pages on an endless ring. The ring holds the positions: drags and slides
 * change it, and show_ring then copies it to the pages, their creatives and the dots. An arrow or
 * a swipe goes through turn to slide, and a slower drag goes to slide directly; when a slide
 * arrives, on_creative_displayed reports the page that is now in the middle. A new touch may stop
 * a slide at any point, and its release starts another, so the pages still come to rest centred.
 */
#include "crosspromo/carousel/carousel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crosspromo/effects.h"
#include "engine/display/shapes.h"

namespace fornelo {
namespace {

// Falls back to page 0 when the list lacks the game; of duplicates the first one counts.
std::size_t first_page(const Carousel::Content& content) {
    const auto found = std::ranges::find(content.games, content.first_sku, &PromotedGame::app_sku);
    return found == content.games.end() ? 0 : std::size_t(found - content.games.begin());
}

}  // namespace

// `ring_` is built from `content_` and `screen_`, so both must stay declared before it in the
// class.
Carousel::Carousel(Parent parent, const Frame& frame, ParentalGate& parental_gate, Logger log,
                   Content content)
    : FullScreenView(parent, frame, std::move(log)),
      parental_gate_(parental_gate),
      content_(std::move(content)),
      ring_(content_.games.size(), screen_.width(), first_page(content_)) {
    add<Rect>({.size = screen_.size(), .position = screen_.centre(), .fill = Color::black()});
    add_pages();
    // A single page has nowhere to turn, so it gets no dragging, arrows or dots.
    if (pages_.size() > 1) {
        on_touch([this](const TouchEvent& event) { return touch(event); });
        add_arrow(left);
        add_arrow(right);
        add_dots();
    }
    add_corners();
    show_ring();
    on_creative_displayed("icon");
}

void Carousel::add_pages() {
    // The clip hides the pages that wait to the left and right of the screen.
    Group& window = add<Group>(screen_.centre());
    window.clip = screen_.size();
    for (std::size_t index = 0; index < content_.games.size(); ++index) {
        auto& page = window.add<CarouselPage>(frame().layout, content_.games[index]);
        on_tap(
            page.download_button(), [this] { return enabled(); },
            [this, index] { press_download(index); });
        pages_.push_back(&page);
    }
}

void Carousel::add_arrow(Side side) {
    constexpr Size size{30, 35};
    constexpr double margin = 20;
    const double reach = screen_.width() / 2 - margin - safe_inset_;
    const double facing = side == left ? -1 : 1;
    auto& arrow =
        add<Image>("cross_icon/xp_arrow.png", size, screen_.centre() + Vec2{facing * reach, 0});
    // Both arrows share one picture: the left one is mirrored by a scale of -1, and its bounce is
    // given the same sign.
    arrow.x_scale = facing;

    Bounce press = tap_bounce();
    press.flipped = facing;
    // A tap during a slide is ignored, so two quick taps do not turn two pages.
    on_tap(
        arrow, [this] { return enabled() && !arrows_disabled_; },
        [this, &arrow, press, side] {
            frame().sounds.play_sound("button_sound");
            bounce(arrow, press);
            turn(side, "button");
        });
}

void Carousel::add_dots() {
    constexpr Size size{10, 10};
    constexpr double step = 15;
    constexpr double margin = 10;
    // Centres the row: five pages make four steps of 15, so the first dot lies 30 left of the
    // centre and the last 30 right of it.
    Vec2 position{screen_.centre().x - step * double(pages_.size() - 1) / 2,
                  screen_.bottom - margin};
    while (full_dots_.size() < pages_.size()) {
        add<Image>("cross_icon/xp_spot_empty.png", size, position);
        full_dots_.push_back(&add<Image>("cross_icon/xp_spot_full.png", size, position));
        position.x += step;
    }
}

void Carousel::add_corners() {
    constexpr Vec2 sticker_margin{4, 3};
    add<Image>({.file = "cross_icon/xp_ad_sticker.png",
                .size = Size{45, 31},
                .position = {screen_.left + sticker_margin.x + safe_inset_,
                             screen_.bottom - sticker_margin.y},
                .anchor = anchors::bottom_left});

    constexpr double close_margin = 25;
    const Layout& layout = frame().layout;
    const bool portrait = orientation_of(layout) == Orientation::portrait;
    const double notch = portrait ? layout.get_safe_offset(Orientation::portrait) : 0;
    const Vec2 position{screen_.right - close_margin - safe_inset_,
                        screen_.top + close_margin + notch};
    close_by(add<Image>("cross_icon/xp_cancel.png", Size{40, 40}, position), tap_bounce());
}

bool Carousel::touch(const TouchEvent& event) {
    if (!enabled()) {
        return true;
    }
    // The last position is replaced on each event handled here, so `dx` is the way since the one
    // before. At the start of a touch it is meaningless, and that branch does not use it.
    const double dx = event.position.x - std::exchange(finger_x_, event.position.x);
    if (event.began()) {
        take_focus();
        snap_middle_.cancel();
        // The cancelled slide can no longer free the arrows on arrival, so it is done here.
        arrows_disabled_ = false;
        start_time_ = frame().runtime.timeline.now();
    } else if (has_focus() && event.moved()) {
        ring_.move_by(dx);
        show_ring();
    } else if (has_focus()) {
        release_focus();
        end_drag(event);
    }
    return true;
}

// A swipe turns one page, whatever its length. After any other drag the page nearest the centre
// slides home, which may already be the neighbour: on a screen 480 wide, a page dragged from 0 to
// -300 leaves the next one at 180, and that one slides to 0 in 100 + 180 = 280 ms.
void Carousel::end_drag(const TouchEvent& event) {
    constexpr Millis least_snap_time = 100;
    constexpr Millis snap_time_per_unit = 1;
    const double x = ring_.x_of(ring_.middle_page());
    if (ring_.is_swipe(event, frame().runtime.timeline.now() - start_time_)) {
        log_("Swipe: {}", x > 0 ? "left" : "right");
        turn(x > 0 ? left : right, "swipe");
    } else {
        slide(0, least_snap_time + std::abs(x) * snap_time_per_unit, "drag");
    }
}

void Carousel::turn(Side side, std::string_view mode) {
    constexpr Millis time = 500;
    arrows_disabled_ = true;
    // The sign moves the current page out on the far side: on a screen 480 wide, `left` sends it
    // to 480, which brings the page at -480 to 0.
    slide(int(side) * screen_.width(), time, mode);
}

void Carousel::slide(double to_x, Millis time, std::string_view mode) {
    // The page is chosen once, before the slide. Another page becomes the middle one halfway
    // through a turn, and following that one instead would make the ring jump.
    const std::size_t page = ring_.middle_page();
    const auto follow = [this, page, from_x = ring_.x_of(page), to_x](double progress) {
        ring_.place(page, std::lerp(from_x, to_x, progress));
        show_ring();
    };
    // `mode` is a view kept until arrival, so it must refer to text that lives that long, like the
    // literals passed in this class.
    const auto arrive = [this, mode] {
        arrows_disabled_ = false;
        on_creative_displayed(mode);
    };
    snap_middle_ = tween(
        {.time = time, .easing = Easing::in_out_sine, .on_step = follow, .on_complete = arrive});
}

void Carousel::show_ring() {
    // The page in view and its neighbours have their creatives; those far away let them go.
    constexpr double near = 1.5;
    constexpr double far = 2.5;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        const double x = pages_[page]->x = ring_.x_of(page);
        if (std::abs(x) < near * screen_.width()) {
            pages_[page]->load_creative(pictures_);
        } else if (std::abs(x) > far * screen_.width()) {
            pages_[page]->unload_creative();
        }
    }
    const std::size_t middle = ring_.middle_page();
    for (std::size_t dot = 0; dot < full_dots_.size(); ++dot) {
        full_dots_[dot]->visible = dot == middle;
    }
}

void Carousel::on_creative_displayed(std::string_view mode) {
    const std::size_t middle = ring_.middle_page();
    // The optional starts empty, so the first page counts as new. A drag that ends on the same
    // page reports nothing, while coming back from another page reports it again.
    if (std::exchange(current_creative_, middle) == middle) {
        return;
    }
    const PromotedGame& game = content_.games[middle];
    log_("DEBUG: creative displayed ({}): {}", mode, game.app_sku);
    if (game.view_url.empty()) {
        log_("DEBUG: view_url: not set");
        return;
    }
    log_("DEBUG: view_url: {}", game.view_url);
    // The stage owns the request: a view counts even when the carousel closes right after it.
    frame().runtime.network.get(*parent(), game.view_url, [log = log_](const HttpReply& reply) {
        log.print_r(reply.response);
    });
}

void Carousel::press_download(std::size_t index) {
    CarouselPage& page = *pages_[index];
    // The pulse stops while the press plays on the same button, and resumes before the store is
    // offered.
    page.animate_download_button(false);
    play_press(page.download_button(), tap_bounce([this, &page, index] {
                   page.animate_download_button(true);
                   offer_store(content_.games[index]);
               }));
}

void Carousel::offer_store(const PromotedGame& game) {
    frame().utils.analytics.logEvent("crosspromo_creative_touched", {{"app_name", game.app_name}});
    if (!game.app_url.empty()) {
        // The reference to `game` stays valid for as long as the carousel does, since it points
        // into the constant `content_`.
        const auto open_store = [this, &game] { frame().runtime.device.open_url(game.app_url); };
        parental_gate_.show_dialog(*this, {.success_callback = open_store});
    }
}

void Carousel::on_destroy() {
    FullScreenView::on_destroy();
    // Runs after the base class has done its own clean-up, so the listener hears of the closing
    // last.
    content_.on_closed();
}

}  // namespace fornelo
