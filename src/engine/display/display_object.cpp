/*
 * Places an object in its parent's frame, ends its life, and passes its touches, timers and tweens
 * to the engine with itself as their owner. Drawing and hit testing go down the tree in opposite
 * ways: drawing multiplies each transform into the pen, while hit testing takes the point back
 * through each inverse.
 */
#include "engine/display/display_object.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace fornelo {

void DisplayObject::set_position(Vec2 position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::set_scale(double scale) {
    x_scale = scale;
    y_scale = scale;
}

void DisplayObject::to_front() {
    if (parent_) {
        parent_->insert(*this);
    }
}

void DisplayObject::to_back() {
    if (parent_) {
        parent_->put_at_bottom(*this);
    }
}

void DisplayObject::remove() {
    // Comes before the object leaves its parent, so `on_destroy` still finds it in the tree. The
    // engine then holds the memory until the frame ends, for callers further up the stack may
    // still use the object.
    retire();
    if (parent_) {
        engine_.free_after_frame(parent_->take(*this));
        parent_ = nullptr;
    }
}

void DisplayObject::retire() {
    // The flag is set before the callback, so an `on_destroy` that removes its own object doesn't
    // run again.
    if (std::exchange(retired_, true)) {
        return;
    }
    engine_.errors.guard("on_destroy", [this] { on_destroy(); });
    retire_children();
    end_life();
}

Transform DisplayObject::transform() const {
    return Transform::of(position(), rotation, {x_scale, y_scale});
}

Transform DisplayObject::content_transform() const {
    // The object's own transform applies first: x = 10 in a parent at 100 with scale 2 lands at
    // 100 + 2 * 10 = 120.
    return parent_ ? parent_->content_transform() * transform() : transform();
}

Box DisplayObject::bounds_under(const Transform& transform) const {
    return transform(local_bounds().value_or(Box{}));
}

Box DisplayObject::anchored(Size size) const {
    // The origin is the position, so 100 by 40 with a centred anchor starts at (-50, -20).
    return Box::at({-size.width * anchor.x, -size.height * anchor.y}, size);
}

Task DisplayObject::on_touch(const Owner& owner, TouchListener listener) {
    return touch_listeners_.listen(owner, std::move(listener));
}

Task DisplayObject::swallow_touches() {
    touchable_when_transparent = true;
    return on_touch([](const TouchEvent&) { return true; });
}

void DisplayObject::tap() {
    engine_.touches.tap(*this);
}

void DisplayObject::take_focus() {
    engine_.touches.focus = *this;
}

void DisplayObject::release_focus() {
    // Without this test an object could take the focus away from another one.
    if (has_focus()) {
        engine_.touches.focus = {};
    }
}

bool DisplayObject::is_released_inside(const TouchEvent& touch) const {
    return touch.ended() && has_focus() && content_bounds().contains(touch.position);
}

bool DisplayObject::has_focus() const {
    return engine_.touches.focus.get() == this;
}

bool DisplayObject::collect_hits_in_parent(Vec2 point, std::vector<Handle<DisplayObject>>& hits) {
    const bool takes_touches = visible && touchable && (alpha > 0 || touchable_when_transparent);
    if (!takes_touches || !collect_hits(transform().inverse(point), hits)) {
        return false;
    }
    // Its children are in the list by now, so the list runs from the topmost child out to its
    // parents.
    hits.emplace_back(*this);
    return true;
}

bool DisplayObject::collect_hits(Vec2 local, std::vector<Handle<DisplayObject>>&) {
    const auto bounds = local_bounds();
    return bounds && bounds->contains(local);
}

Task DisplayObject::after(Millis delay, Callback callback) {
    return engine_.timers.after(*this, delay, std::move(callback));
}

Task DisplayObject::every(Millis interval, Callback callback) {
    return engine_.timers.every(*this, interval, std::move(callback));
}

Task DisplayObject::every_frame(Callback callback) {
    return engine_.every_frame(*this, std::move(callback));
}

Task DisplayObject::tween_steps(std::vector<Tween> steps, Repeat repeat) {
    return engine_.tweens.play(*this, *this, std::move(steps), repeat);
}

Task DisplayObject::tween(DisplayObject& target, Tween tween) {
    return engine_.tweens.play(*this, target, {std::move(tween)}, Repeat::once);
}

void DisplayObject::draw_in(Canvas& canvas, const Pen& parent_pen) {
    if (visible && alpha > 0) {
        // The cap is for each object: alpha 2 under a parent at 0.5 gives 0.5, not 1.
        draw(canvas, {parent_pen.to_pixels * transform(), parent_pen.alpha * std::min(alpha, 1.0)});
    }
}

}  // namespace fornelo
