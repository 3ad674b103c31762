/*
 * Builds a button from pictures or from a plate with a label, and turns touches into a pressed
 * look and callbacks. Touches go through handle, which takes the focus when one begins and turns
 * away later phases without it. A drag inside a ScrollView ends the press and passes the touch to
 * the view.
 */
#include "engine/widgets/push_button.h"

#include "engine/widgets/scroll_view.h"

namespace fornelo {
namespace {

constexpr double corner_radius = 4;
constexpr Stroke outline{0.5, Color::black(0.35)};

// Kept free on either side of a label, which shrinks to fit.
constexpr double label_margin = 3;

}  // namespace

PushButton::PushButton(Parent parent, Options options)
    : Group(parent, options.position), options_(std::move(options)) {
    anchor = options_.anchor;
    // Taken from the anchored box, so the parts fill local_bounds whatever the anchor is.
    const Vec2 centre = anchored(options_.size).centre();
    if (options_.file.empty()) {
        add_plate(centre);
    } else {
        add_pictures(centre);
    }
    on_touch([this](const TouchEvent& touch) { return handle(touch); });
}

void PushButton::add_pictures(Vec2 centre) {
    face_ = add<Image>(options_.file, options_.size, centre);
    if (!options_.pressed_file.empty()) {
        pressed_face_ = add<Image>(options_.pressed_file, options_.size, centre);
        pressed_face_->visible = false;
    }
}

void PushButton::add_plate(Vec2 centre) {
    plate_ = add<Rect>({.size = options_.size,
                        .position = centre,
                        .fill = options_.fill,
                        .stroke = outline,
                        .corner_radius = corner_radius});
    text_ = add<Text>({.font = options_.font,
                       .font_size = options_.font_size,
                       .color = options_.label_color,
                       .position = centre});
    // Set this way so that the first label is shrunk to fit like later ones.
    set_label(options_.label);
}

void PushButton::set_label(std::string label) {
    options_.label = std::move(label);
    if (text_) {
        text_->set_text(options_.label);
        const double room = options_.size.width - 2 * label_margin;
        // On a button 80 wide the room is 74, so a label 148 wide is drawn at 0.5. One that fits
        // goes back to 1.
        text_->set_scale(text_->width() > room ? room / text_->width() : 1);
    }
}

bool PushButton::handle(const TouchEvent& touch) {
    if (touch.began()) {
        take_focus();
    } else if (!has_focus()) {
        return false;
    }
    if (touch.moved() && hand_to_scroll_view(touch)) {
        return true;
    }
    const bool inside = content_bounds().contains(touch.position);
    show_pressed(inside && !touch.is_over());
    if (options_.onEvent) {
        options_.onEvent(touch);
    }
    if (touch.is_over()) {
        release_focus();
    }
    // Comes after onEvent and the release of the focus. onEvent may have removed the button, hence
    // the check that it is alive.
    if (touch.ended() && inside && alive() && options_.onRelease) {
        options_.onRelease();
    }
    return true;
}

bool PushButton::hand_to_scroll_view(const TouchEvent& touch) {
    ScrollView* view = ScrollView::around(*this);
    if (!view || !ScrollView::is_drag(touch)) {
        return false;
    }
    // The cancelled phase restores the look, tells onEvent and gives up the focus before the view
    // takes it. onRelease does not run, as the touch has not ended.
    handle({TouchEvent::Phase::cancelled, touch.position, touch.start});
    view->take_focus(touch);
    return true;
}

void PushButton::show_pressed(bool pressed) {
    if (pressed_face_) {
        face_->visible = !pressed;
        pressed_face_->visible = pressed;
    }
    if (plate_) {
        plate_->fill = pressed ? options_.label_color : options_.fill;
        text_->color = pressed ? options_.fill : options_.label_color;
    }
}

}  // namespace fornelo
