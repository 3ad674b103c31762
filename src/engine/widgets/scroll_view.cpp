/*
 * Scrolls content inside a clipped window. While a finger holds the focus, drag_to moves the
 * content at once and adds up the movement, which update turns into a speed each frame. After the
 * release, glide carries on with that speed, lets it die away and draws the content back within
 * its ends. All of them place the content through set_offset.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/engine.h"

namespace fornelo {
namespace {

constexpr double drag_threshold = 10;

// Each is the time in which something falls to about a third.
constexpr Millis finger_memory = 40;
constexpr Millis glide_time = 325;
constexpr Millis brake_time = 30;
constexpr Millis spring_time = 90;

// Units a millisecond.
constexpr double max_speed = 3;
constexpr double rest_speed = 0.005;

// Beyond an end the content follows the finger by this share.
constexpr double give = 0.4;
constexpr double rest_distance = 0.1;

}  // namespace

ScrollView::ScrollView(Parent parent, const Options& options)
    : Group(parent, options.frame.centre()),
      window_height_(options.frame.height()),
      scroll_height_(options.scroll_height),
      bounce_(options.bounce) {
    clip = options.frame.size();
    // The view's origin is the middle of its window, so half the width leads to the left edge.
    content_.x = -options.frame.width() / 2;
    set_offset(0);
    on_touch([this](const TouchEvent& touch) { return handle(touch); });
    every_frame([this] { update(engine().timeline.frame_time()); });
}

double ScrollView::content_height() const {
    return content_.local_bounds().value_or(Box{}).bottom;
}

void ScrollView::set_scroll_height(double height) {
    scroll_height_ = height;
    // Shorter content may leave the offset past the new end; this brings it back at once, without
    // a spring.
    set_offset(within_ends(offset_));
}

void ScrollView::take_focus(const TouchEvent& touch) {
    Group::take_focus();
    finger_y_ = to_local(touch.position).y;
    // A finger that takes hold stops a glide, and movement from before does not count.
    velocity_ = 0;
    dragged_this_frame_ = 0;
}

bool ScrollView::is_drag(const TouchEvent& touch) {
    return std::abs(touch.position.y - touch.start.y) > drag_threshold;
}

ScrollView* ScrollView::around(const DisplayObject& object) {
    for (Group* group = object.parent(); group; group = group->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(group)) {
            return view;
        }
    }
    return nullptr;
}

bool ScrollView::collect_hits(Vec2 local, std::vector<Handle<DisplayObject>>& hits) {
    // The gaps between its children take touches too.
    return Group::collect_hits(local, hits) || local_bounds()->contains(local);
}

bool ScrollView::handle(const TouchEvent& touch) {
    if (touch.began()) {
        take_focus(touch);
    } else if (!has_focus()) {
        return false;
    }
    drag_to(to_local(touch.position).y);
    if (touch.is_over()) {
        release_focus();
    }
    return true;
}

void ScrollView::drag_to(double finger_y) {
    const double pull = std::exchange(finger_y_, finger_y) - finger_y;
    const double inside = within_ends(offset_ + pull) - within_ends(offset_);
    // At offset 5, a pull of -15 spends -5 on reaching the end and the other -10 at 0.4, which
    // leaves -4.
    set_offset(offset_ + inside + (pull - inside) * give);
    dragged_this_frame_ += pull;
}

void ScrollView::update(Millis delta) {
    if (delta <= 0) {
        return;
    }
    const double speed = std::exchange(dragged_this_frame_, 0) / delta;
    if (has_focus()) {
        // A 16 ms frame keeps about 67% of the old speed and takes 33% of the new, so one uneven
        // frame does not decide the glide, and a finger that rests before lifting lets it fade.
        velocity_ = std::lerp(speed, velocity_, std::exp(-delta / finger_memory));
        velocity_ = std::clamp(velocity_, -max_speed, max_speed);
    } else {
        glide(delta);
    }
}

void ScrollView::glide(Millis delta) {
    if (std::abs(velocity_) < rest_speed) {
        velocity_ = 0;
    }
    const double moved = offset_ + velocity_ * delta;
    const double end = within_ends(moved);
    const double overshoot = (moved - end) * std::exp(-delta / spring_time);
    // Within the ends moved equals end and the speed fades slowly. Past one it fades about eleven
    // times as fast, while the excess shrinks: 10 units become about 8.2 in 18 ms.
    velocity_ *= std::exp(-delta / (moved == end ? glide_time : brake_time));
    set_offset(std::abs(overshoot) < rest_distance ? end : end + overshoot);
}

void ScrollView::set_offset(double offset) {
    offset_ = bounce_ ? offset : within_ends(offset);
    content_.y = -window_height_ / 2 - offset_;
}

double ScrollView::within_ends(double offset) const {
    const double height = scroll_height_ ? *scroll_height_ : content_height();
    // Content shorter than the window gets 0 as both limits; clamp needs an upper limit that is
    // not below the lower.
    return std::clamp(offset, 0.0, std::max(height - window_height_, 0.0));
}

}  // namespace fornelo
