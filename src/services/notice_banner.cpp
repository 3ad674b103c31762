/*
 * Builds the whole notice in its constructor: it hides the ad banner, reserves the strip with the
 * overlays, adds the parts and fades in. The close button and the timer both lead to `close`,
 * which fades out and then destroys the object. `on_destroy` gives back what the constructor took,
 * so this happens without `close` too.
 */
#include "services/notice_banner.h"

#include <algorithm>

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace fornelo {
namespace {

constexpr double font_size = 10;
constexpr double line_pitch = 13;
constexpr double strip_padding = 10;
constexpr Millis fade_time = 50;

}  // namespace

NoticeBanner::NoticeBanner(Parent parent, const Toolkit& toolkit, NoticeConfig config,
                           Callbacks callbacks)
    : ManagedObject(parent, toolkit.frame),
      toolkit_(toolkit),
      config_(std::move(config)),
      on_gone_(std::move(callbacks.on_gone)) {
    toolkit_.lib_ads.hide_banner();
    every_frame([this] { to_front(); });
    place();
    // Needs the final position for its conversion to content coordinates, so `place` has to run
    // first.
    frame().overlays.set_notice_strip(Box::around(to_content({}), strip_size()));
    add_strip();
    add_close_button();
    add_lines();

    alpha = 0;
    transition = tween({.time = fade_time,
                        .alpha = 1,
                        .easing = Easing::in_sine,
                        .on_complete = std::move(callbacks.on_shown)});
    // The time counts from the start of the fade-in. Zero or less sets no timer.
    if (config_.close_time > 0) {
        timer = after(config_.close_time, [this] { close(); });
    }
}

void NoticeBanner::on_destroy() {
    frame().overlays.set_notice_strip(std::nullopt);
    toolkit_.lib_ads.restore_banner();
    on_gone_();
}

Size NoticeBanner::strip_size() const {
    // Three lines give a height of 13 * 3 + 10 = 49.
    return {layout_.visible.width(), line_pitch * config_.lines.size() + strip_padding};
}

void NoticeBanner::place() {
    const bool landscape = frame().mivora_settings.orientation == "landscape";
    const double top_offset = landscape ? 0 : layout_.get_safe_offset(Orientation::portrait);
    const double height = strip_size().height;

    // A notice off the screen would count as seen.
    const double room = std::max(0.0, layout_.visible.height() - height);
    // With 480 visible and a strip of 49 the room is 431, so a total offset of 900 becomes 431 and
    // a negative one 0. For a strip taller than the screen `room` is 0, which keeps the bounds of
    // `clamp` in order.
    const double top = layout_.visible.top + std::clamp(config_.y_offset + top_offset, 0.0, room);
    set_position({Screen::centre.x, top + height / 2});
}

void NoticeBanner::add_strip() {
    auto& strip = add<Rect>({.size = strip_size(), .fill = Color::black(0.6)});
    strip.on_touch([this](const TouchEvent& touch) {
        // `clicked_` is set by the close button, so a touch that ends on the strip during the
        // fade-out opens nothing.
        if (touch.ended() && !clicked_) {
            toolkit_.parental_gate.offer_privacy_policy(config_.privacy_url);
        }
        return true;
    });
}

void NoticeBanner::add_close_button() {
    constexpr double from_corner = 13;
    const Size strip = strip_size();
    const Vec2 position{strip.width / 2 - from_corner - layout_.get_safe_offset(),
                        -strip.height / 2 + from_corner};
    auto& button = add<Image>("images/gdpr_notice/cancel.png", Size{25, 25}, position);
    button.on_touch([this](const TouchEvent& touch) {
        if (touch.began() && !std::exchange(clicked_, true)) {
            close();
        }
        return true;
    });
}

void NoticeBanner::add_lines() {
    constexpr double side_margins = 30;
    constexpr double close_button_room = 26;
    const Size strip = strip_size();
    // One line makes a strip of 23, lower than the 26 for the button, so the base grows to 13 and
    // the line sits at 0 instead of -1.5. Two lines make 36, keep the base at 10 and sit at -8 and
    // 5.
    const double text_base = font_size + std::max(0.0, close_button_room - strip.height);

    std::vector<Text*> lines;
    double line_y = (text_base - line_pitch * config_.lines.size()) / 2;
    double widest = 0;
    for (const std::string& text : config_.lines) {
        lines.push_back(&add<Text>(
            {.text = text, .font = Font::bold, .font_size = font_size, .position = {0, line_y}}));
        widest = std::max(widest, lines.back()->width());
        line_y += line_pitch;
    }

    const double allowed = strip.width - side_margins;
    for (Text* line : lines) {
        // The widest line sets one scale for all, so their sizes match: 300 allowed for a width of
        // 400 gives 0.75.
        line->set_scale(widest > allowed ? allowed / widest : 1);
    }
}

void NoticeBanner::close() {
    transition =
        tween({.time = fade_time, .alpha = 0, .easing = Easing::out_sine, .on_complete = [this] {
                   destroy();
               }});
}

}  // namespace fornelo
