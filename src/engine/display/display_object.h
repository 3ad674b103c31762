#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/touch_event.h"
#include "engine/display/tween.h"
#include "engine/render/transform.h"

namespace fornelo {

class Canvas;
class Engine;
class Group;
struct Pen;

/// The first argument of every display object's constructor. Only Group::add can make one, so no
/// object is ever without an owner.
class Parent {
    friend class DisplayObject;
    friend class Engine;
    friend class Group;
    Parent(Engine& engine, Group* group) : engine_(engine), group_(group) {}

    Engine& engine_;
    Group* group_;
};

/// The point of an object that stands at its position, as fractions of its width and height.
namespace anchors {
constexpr Vec2 centre{0.5, 0.5};
constexpr Vec2 top_left{0, 0};
constexpr Vec2 top_centre{0.5, 0};
constexpr Vec2 top_right{1, 0};
constexpr Vec2 centre_left{0, 0.5};
constexpr Vec2 bottom_left{0, 1};
constexpr Vec2 bottom_centre{0.5, 1};
constexpr Vec2 bottom_right{1, 1};
}  // namespace anchors

/// Something on the screen. Its parent owns it; whoever may outlive it holds a Handle.
class DisplayObject : public Owner {
public:
    using TouchListener = InputSignal<TouchEvent>::Listener;

    explicit DisplayObject(Parent parent) : engine_(parent.engine_), parent_(parent.group_) {}
    virtual ~DisplayObject() = default;

    double x = 0;
    double y = 0;
    double x_scale = 1;
    double y_scale = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;
    Vec2 anchor = anchors::centre;
    bool visible = true;

    /// False lets touches pass through this object and its children.
    bool touchable = true;

    /// An object at alpha 0 takes no touches unless this is set.
    bool touchable_when_transparent = false;

    Vec2 position() const { return {x, y}; }
    void set_position(Vec2 position);
    void set_scale(double scale);

    Engine& engine() const { return engine_; }
    Group* parent() const { return parent_; }
    void to_front();
    void to_back();

    /// Takes it off the screen now and ends all that is bound to it and to its children. Its
    /// memory stays valid until the end of the frame. Removing twice is harmless.
    void remove();

    /// From its own frame, whose origin is its position, to its parent's.
    virtual Transform transform() const;
    Transform content_transform() const;
    Vec2 to_content(Vec2 local) const { return content_transform()(local); }
    Vec2 to_local(Vec2 content) const { return content_transform().inverse(content); }

    /// Its extent in its own frame; absent for an object that has none, such as an empty group.
    virtual std::optional<Box> local_bounds() const = 0;

    /// Its bounding box in content units, and in its parent's frame.
    Box content_bounds() const { return bounds_under(content_transform()); }
    Box bounds_in_parent() const { return bounds_under(transform()); }

    /// Its size before scale and rotation.
    double width() const { return local_bounds().value_or(Box{}).width(); }
    double height() const { return local_bounds().value_or(Box{}).height(); }

    /// The listener answers true to consume the touch. It ends with this object, or the owner.
    Task on_touch(TouchListener listener) { return on_touch(*this, std::move(listener)); }
    Task on_touch(const Owner& owner, TouchListener listener);

    /// Consumes every touch that reaches this object.
    Task swallow_touches();

    /// Hands a touch to this object's listeners; true when one consumed it.
    bool send(const TouchEvent& touch) { return touch_listeners_.emit(touch); }
    std::size_t touch_listener_count() const { return touch_listeners_.count(); }

    /// Makes up a touch that begins and ends at its centre, even when it is hidden.
    void tap();

    /// With the focus it alone gets the rest of the touch. The focus ends with the touch.
    void take_focus();
    void release_focus();
    bool has_focus() const;

    /// The touch that it holds is lifted inside it, edges included: what presses a button. A
    /// cancelled touch never does.
    bool is_released_inside(const TouchEvent& touch) const;

    /// Timers that end with this object.
    Task after(Millis delay, Callback callback);
    Task every(Millis interval, Callback callback);
    Task every_frame(Callback callback);

    /// Tweens of this object, one or several in a row.
    Task tween(Tween tween) { return this->tween(*this, std::move(tween)); }
    Task tween_steps(std::vector<Tween> steps, Repeat repeat = Repeat::once);

    /// A tween of another object, which ends when either of the two does.
    Task tween(DisplayObject& target, Tween tween);

    /// A task kept on this object under a name, for effects that replace one another.
    TaskSlot& slot(const std::string& name) { return slots_[name]; }

    /// Draws it with its children, unless it is hidden or transparent.
    void draw_in(Canvas& canvas, const Pen& parent_pen);

protected:
    /// Called once when it or one of its parents is removed, while its children are still there.
    /// It is not called when the app ends.
    virtual void on_destroy() {}

    virtual void draw(Canvas& canvas, const Pen& pen) = 0;

    /// Adds what lies under a point of its own frame, topmost first; true when there is something.
    virtual bool collect_hits(Vec2 local, std::vector<Handle<DisplayObject>>& hits);

    /// The box of this size that the anchor puts around the position.
    Box anchored(Size size) const;

private:
    friend class Group;
    friend class Touches;

    virtual void retire_children() {}
    void retire();
    bool collect_hits_in_parent(Vec2 point, std::vector<Handle<DisplayObject>>& hits);
    Box bounds_under(const Transform& transform) const;

    Engine& engine_;
    Group* parent_;
    bool retired_ = false;
    InputSignal<TouchEvent> touch_listeners_;
    std::map<std::string, TaskSlot> slots_;
};

}  // namespace fornelo
