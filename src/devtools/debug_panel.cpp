/*
 * Slides a drawer of buttons along x between a closed place at the right of the visible area and
 * an open one. The constructor lays the background, the handle and the buttons, then closes the
 * drawer without animation. A finger on the handle moves `x` directly, and its release goes to
 * `show()`, which records the state and animates the rest of the way.
 */
#include "devtools/debug_panel.h"

#include "engine/display/shapes.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/scroll_view.h"
#include "frame/mathlib.h"

namespace fornelo {
namespace {

namespace colors {
constexpr Color bg = rgb2float(206, 236, 196, 240);
constexpr Color stroke = rgb2float(44, 110, 52);
constexpr Color logo = rgb2float(236, 255, 226);
constexpr Color handle = rgb2float(62, 142, 66);
}  // namespace colors

constexpr double margin = 40;
constexpr double corner_radius = 10;
constexpr double slide_speed = 0.75;  ///< Units a millisecond.
constexpr double shortest_drag = 50;
constexpr double longest_tap = 2;

Size drawer_size(const Layout& layout) {
    return {layout.visible.width() - margin,
            layout.visible.height() - layout.get_safe_offset(Orientation::portrait) - margin};
}

}  // namespace

// The open place is worked out from the size and the closed place, so the three members must stay
// declared in that order. With a visible area from 0 to 320 the drawer is 280 wide, closes at 320
// and opens at 50, with its rounded right corners 10 past the edge.
DebugPanel::DebugPanel(Parent parent, const Frame& frame, const std::vector<DebugEntry>& entries)
    : ManagedObject(parent, frame),
      size_(drawer_size(frame.layout)),
      closed_x_(frame.layout.visible.right),
      open_x_(closed_x_ - size_.width + corner_radius) {
    frame.logger("DEBUG_PANEL")("init()");
    y = Screen::centre.y;
    Group& layer = add_layer("bg");
    layer
        .add<Rect>({.size = size_,
                    .anchor = anchors::centre_left,
                    .fill = colors::bg,
                    .stroke = {1, colors::stroke},
                    .corner_radius = corner_radius})
        .swallow_touches();
    add_handle(layer);
    add_menu(entries);
    show(false, true);
}

void DebugPanel::add_handle(Group& layer) {
    constexpr Size size{15, 50};
    // Lies left of the drawer's edge, from -17 to -2, so it stays in view when the drawer is
    // closed.
    constexpr Vec2 centre{-2 - size.width / 2, 0};
    auto& handle = layer.add<Rect>({.size = size,
                                    .position = centre,
                                    .fill = colors::handle,
                                    .stroke = {1, colors::stroke},
                                    .corner_radius = size.width / 2});
    layer
        .add<Text>({.text = "<°)))>{",
                    .font = Font::bold,
                    .font_size = 8,
                    .color = colors::logo,
                    .position = centre})
        .rotation = 270;
    handle.on_touch([this, &handle](const TouchEvent& touch) {
        drag(handle, touch);
        return true;
    });
}

void DebugPanel::add_menu(const std::vector<DebugEntry>& entries) {
    constexpr int columns = 3;
    constexpr Vec2 pitch{110, 19};
    const Box window = Box::at({corner_radius, corner_radius - size_.height / 2},
                               {size_.width - margin, size_.height - margin});
    Group& menu =
        add_layer("menu").add<ScrollView>({.frame = window, .scroll_height = 800}).content();

    int row = 0;
    int column = 0;
    for (const DebugEntry& entry : entries) {
        // A break just after a full row moves down only once, since both conditions share one
        // step.
        if (entry.name.empty() || column == columns) {
            ++row;
            column = 0;
        }
        if (entry.name.empty()) {
            continue;
        }
        // Copies the entry, as the list may be gone by the time of a press.
        const auto act = [this, entry] {
            // Closing comes first because `show()` also brings the drawer to the front, which
            // could cover what the callback opens.
            if (entry.closes_drawer) {
                show(false);
            }
            entry.callback();
        };
        menu.add<PushButton>({.size = {100, 14},
                              .position = {column++ * pitch.x, row * pitch.y},
                              .anchor = anchors::top_left,
                              .label = entry.label,
                              .font = Font::bold,
                              .font_size = 10,
                              .fill = colors::handle,
                              .label_color = colors::logo,
                              .onRelease = act});
    }
}

void DebugPanel::show(bool shown, bool instant) {
    const double target = shown ? open_x_ : closed_x_;
    shown_ = shown;
    cancel_transition();
    to_front();
    if (instant) {
        x = target;
    } else {
        // The time follows the distance: 270 units take 360 ms, 135 take 180.
        transition = tween({.time = std::abs(x - target) / slide_speed,
                            .x = target,
                            .easing = Easing::out_bounce});
    }
}

void DebugPanel::drag(DisplayObject& handle, const TouchEvent& touch) {
    if (touch.began()) {
        cancel_transition();
        handle.take_focus();
        // Keeps the drawer from jumping to the finger: gripped at 311 with `x` at 320 the offset
        // is -9, and a move to 211 gives 220.
        grip_offset_ = touch.position.x - x;
    } else if (handle.has_focus() && touch.moved()) {
        x = clamp(touch.position.x - grip_offset_, open_x_, closed_x_);
    } else if (handle.has_focus()) {
        const double leftwards = touch.start.x - touch.position.x;
        const bool is_tap = std::abs(leftwards) <= longest_tap;
        // From 50 units on, the direction decides: 60 leftwards opens, 60 rightwards closes. Up to
        // 2 is a tap, and `shown_ != true` flips the state. Anything between, say 20, gives
        // `shown_ != false`, so the drawer returns to its last state.
        show(std::abs(leftwards) >= shortest_drag ? leftwards > 0 : shown_ != is_tap);
    }
}

}  // namespace fornelo
