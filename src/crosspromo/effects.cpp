/*
 * Turns touches into taps and gives the promotion buttons their scale animations. `on_tap` decides
 * when an action runs, and a caller can put that action behind the bounce from `tap_bounce`.
 * IconButton sets `visible` before it calls `pop_in`, while `shrink_away` clears it itself once
 * the button has shrunk.
 */
#include "crosspromo/effects.h"

#include "engine/display/image.h"
#include "engine/engine.h"

namespace fornelo {
namespace {

constexpr double vanishing_scale = 0.01;

// Popping in and shrinking away replace one another.
constexpr const char* main_tween = "transition";

}  // namespace

// A square area counts as landscape.
Orientation orientation_of(const Layout& layout) {
    const bool upright = layout.visible.width() < layout.visible.height();
    return upright ? Orientation::portrait : Orientation::landscape;
}

void add_picture(Group& group, const std::string& file, Size size, Directory directory,
                 PictureBudget* budget) {
    auto texture =
        budget ? budget->load(file, directory) : group.engine().textures.load(file, directory);
    if (!texture) {
        return;
    }
    // The image joins the group before its header is known. It may be gone when the verdict comes,
    // so the listener holds a handle and not a reference.
    auto& image = group.add<Image>({.file = file, .size = size, .texture = texture});
    if (texture->awaits_header()) {
        // One whose header turns out to be no picture's, or too large, is left out after all.
        texture->when_left_out([picture = Handle<Image>(image)] { picture.remove(); });
    }
}

void on_tap(DisplayObject& object, std::function<bool()> enabled, Callback action) {
    object.on_touch([&object, enabled = std::move(enabled),
                     action = std::move(action)](const TouchEvent& touch) {
        // This is asked again at the release, so a press that began while enabled does nothing if
        // it ends while disabled.
        if (!enabled()) {
            return true;
        }
        if (touch.began()) {
            object.take_focus();
        } else if (object.is_released_inside(touch)) {
            action();
        }
        return true;
    });
}

Bounce tap_bounce(Callback callback) {
    return {.times = {80, 70, 60}, .scales = {0.9, 1.1, 1}, .callback = std::move(callback)};
}

void pop_in(DisplayObject& button) {
    button.set_scale(vanishing_scale);
    bounce(button, {.name = main_tween, .times = {150, 70, 60}, .scales = {1.1, 0.9, 1}});
}

void shrink_away(DisplayObject& button) {
    // `visible` stays true for these 150 ms and turns false at the end.
    constexpr Millis time = 150;
    button.slot(main_tween) =
        button.tween({.time = time, .scale = vanishing_scale, .on_complete = [&button] {
                          button.visible = false;
                      }});
}

}  // namespace fornelo
