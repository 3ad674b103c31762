/*
 * Draws a full-screen imitation of an ad and reports through a callback how it ended. The
 * constructor lays down a background that swallows touches, then the content layer, then the title
 * strip with the close corner. A plain interstitial gets ten still shapes and waits to be closed,
 * while a video runs a countdown under which bursts of shapes keep growing. The close corner, the
 * end of the countdown and a DebugCloseCreative event all lead to finish().
 */
#include "lib_ads/simulated/simulated_creative.h"

#include <numbers>

#include "engine/display/shapes.h"

namespace fornelo {
namespace {

constexpr int shapes_at_a_time = 10;
constexpr Millis burst_interval = 50;
constexpr double room_for_title = 50;

std::string title_of(HookType ad_type) {
    if (ad_type == HookType::rewarded_video) {
        return "REWARDED VIDEO";
    }
    return ad_type == HookType::interstitial_video ? "INTERSTITIAL VIDEO" : "INTERSTITIAL";
}

}  // namespace

Color random_color(Random& random, double alpha) {
    return {random.real(0, 1), random.real(0, 1), random.real(0, 1), alpha};
}

SimulatedCreative::SimulatedCreative(Parent parent, const Frame& frame, HookType ad_type,
                                     const std::string& provider,
                                     std::function<void(bool)> on_finish)
    : ManagedObject(parent, frame), on_finish_(std::move(on_finish)) {
    frame.overlays.open(*this);
    set_position(Screen::centre);
    add<Rect>({.size = area_.size(), .fill = random_color(random_)}).swallow_touches();
    // The layer is made before the heading, so shapes that are added to it later still lie beneath
    // the title and the close corner.
    content_ = add_layer("content");
    add_heading(ad_type, provider);
    if (ad_type == HookType::interstitial) {
        load_static_content();
    } else {
        play();
        load_video_content();
    }
    // The event brings its own result, so a rewarded video can be ended as watched or as broken
    // off without waiting.
    frame.runtime.events.listen<DebugCloseCreative>(
        *this, [this](const DebugCloseCreative& event) { finish(event.finished); });
}

Text& SimulatedCreative::add_text(std::string text, double font_size, Vec2 position, Vec2 anchor) {
    return add<Text>({.text = std::move(text),
                      .font = Font::bold,
                      .font_size = font_size,
                      .position = position,
                      .anchor = anchor});
}

void SimulatedCreative::add_heading(HookType ad_type, const std::string& provider) {
    // The strip starts at the edge of the area and the text below the inset. With area_.top at
    // -240 and an inset of 40, top is -200 and the strip is 90 high.
    const double top = area_.top + frame().runtime.screen.insets().top;
    // White reads on this strip whatever colour the ad has drawn.
    add<Rect>({.size = {area_.width(), top + room_for_title - area_.top},
               .position = {0, area_.top},
               .anchor = anchors::top_centre,
               .fill = Color::black(0.45)});
    const Text& title = add_text(title_of(ad_type), 18, {0, top + 2}, anchors::top_centre);
    if (!provider.empty()) {
        add_text("<= " + provider + " =>", 13, {0, title.y + title.height()}, anchors::top_centre);
    }

    const Size corner{room_for_title, room_for_title};
    const Vec2 close_position{area_.right - corner.width / 2, top + corner.height / 2};
    add_text("X", 26, close_position, anchors::centre);
    // A clear rectangle takes the touch, so the whole corner of 50 by 50 closes the ad and not
    // just the letter.
    add<Rect>({.size = corner, .position = close_position, .fill = Color::clear()})
        .on_touch([this](const TouchEvent& touch) {
            if (touch.began()) {
                // Closing by hand reports false, for a video even in its last second.
                finish(false);
            }
            return true;
        });
}

void SimulatedCreative::play() {
    Text& countdown = add_text(std::to_string(play_time_), 96, {}, anchors::centre);
    // The starting number is shown at once and drops by one each second: from 5, the fifth tick
    // shows 0 and finishes with success.
    every(1000, [this, &countdown] {
        countdown.set_text(std::to_string(--play_time_));
        if (play_time_ == 0) {
            finish(true);
        }
    });
}

void SimulatedCreative::load_video_content() {
    Text& counter = add_text("0", 12, {0, area_.bottom}, anchors::bottom_centre);
    every(burst_interval, [this, &counter] {
        add_burst();
        counter.set_text(std::to_string(content_->child_count()));
    });
}

void SimulatedCreative::load_static_content() {
    for (int count = 0; count < shapes_at_a_time; ++count) {
        add_shape(next_shape());
    }
}

void SimulatedCreative::add_burst() {
    // The ten shapes of a burst share one outline and differ only in colour, so they grow over one
    // another on the same spot.
    const Shape outline = next_shape();
    const Millis time = random_.between(1000, 3000);
    for (int count = 0; count < shapes_at_a_time; ++count) {
        DisplayObject& shape = add_shape(outline);
        shape.visible = false;
        shape.set_scale(0.1);
        // The first step is only a wait, which staggers the shapes: with a time of 2000, the shape
        // with count 3 stays hidden for 600 ms and then grows for 2000.
        shape.tween_steps(
            {{.time = count * time / shapes_at_a_time,
              .on_complete = [&shape] { shape.visible = true; }},
             {.time = time, .scale = 1, .easing = Easing::out_sine, .on_complete = [&shape] {
                  shape.remove();
              }}});
    }
}

SimulatedCreative::Shape SimulatedCreative::next_shape() {
    const auto whole = [this](double low, double high) -> double {
        // The bounds are cut toward zero, so -120.5 to 120.5 draws from -120 to 120.
        return random_.between(int(low), int(high));
    };
    const double radius = whole(30, 60);
    // Shrinking the area by the radius keeps a shape from crossing its edge: with a left edge of
    // -160 and a radius of 40, x starts at -120.
    const Box room = area_.grown(-radius);
    return {
        .radius = radius,
        .position = {whole(room.left, room.right), whole(room.top + room_for_title, room.bottom)},
        .rotation = whole(0, 18) * 20,
        .is_square = ++shapes_drawn_ % 3 == 0};
}

DisplayObject& SimulatedCreative::add_shape(const Shape& shape) {
    const Color fill = random_color(random_);
    if (!shape.is_square) {
        return content_->add<Circle>(
            {.radius = shape.radius, .position = shape.position, .fill = fill});
    }
    // The corners of such a square lie on the circle of that radius, so it needs no more room than
    // the circle at any rotation. A radius of 50 gives a side of about 71.
    const double side = std::numbers::sqrt2 * shape.radius;
    auto& square =
        content_->add<Rect>({.size = {side, side}, .position = shape.position, .fill = fill});
    square.rotation = shape.rotation;
    return square;
}

void SimulatedCreative::finish(bool success) {
    // It goes first, so that a listener's next ad does not find this one still open.
    destroy();
    // The callback is a member, so destroy() has to leave this object's memory in place until the
    // call is over.
    on_finish_(success);
}

}  // namespace fornelo
