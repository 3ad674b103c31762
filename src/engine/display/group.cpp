/*
 * Keeps the children in one vector whose order is the drawing order, bottom first; hits are
 * gathered from its other end. An object changes place by having its owning pointer taken from the
 * old parent and inserted in the new one, so it has one owner throughout. Walks that run callbacks
 * go over a copy of the list, because a callback may change it.
 */
#include "engine/display/group.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace fornelo {

Group::Group(Parent parent, Vec2 position) : DisplayObject(parent) {
    set_position(position);
}

void Group::adopt(std::unique_ptr<DisplayObject> child) {
    DisplayObject& object = *child;
    // A child removed in its own constructor has lost this pointer. With it set again, the
    // `remove` below can take the child out of the list.
    object.parent_ = this;
    children_.push_back(std::move(child));
    // Either may have been removed by now, and then the child must not live on.
    if (!alive() || !object.alive()) {
        object.remove();
    }
}

std::unique_ptr<DisplayObject> Group::take(const DisplayObject& child) {
    const auto found = place_of(child);
    if (found == children_.end()) {
        return nullptr;  // Its constructor is still running.
    }
    auto taken = std::move(*found);
    children_.erase(found);
    return taken;
}

void Group::insert(DisplayObject& object) {
    move_here(object, [this] { return children_.end(); });
}

void Group::insert_above(const DisplayObject& neighbour, DisplayObject& object) {
    // Checked while the object is still with its parent. If the neighbour were missing later,
    // `place_of` would give the end, and stepping past that is undefined.
    check_neighbour(neighbour, object);
    // With children A, B, C, putting A above C first leaves B, C, and the place found then gives
    // B, C, A.
    move_here(object, [&] { return std::next(place_of(neighbour)); });
}

void Group::insert_below(const DisplayObject& neighbour, DisplayObject& object) {
    check_neighbour(neighbour, object);
    move_here(object, [&] { return place_of(neighbour); });
}

void Group::put_at_bottom(DisplayObject& object) {
    move_here(object, [this] { return children_.begin(); });
}

// The place is asked for after the object has been taken, for it may have been a child here.
template <class Place>
void Group::move_here(DisplayObject& object, Place place) {
    // A group inside itself would be owned by its own descendant, and walks up the parents would
    // never end.
    if (lies_in(object)) {
        throw std::logic_error("a group can't be put into itself");
    }
    if (!alive() || !object.alive()) {
        return;
    }
    // Null while the object's constructor is still running: nothing moves then, and `adopt` puts
    // it on top later.
    if (auto taken = object.parent_->take(object)) {
        object.parent_ = this;
        children_.insert(place(), std::move(taken));
    }
}

void Group::check_neighbour(const DisplayObject& neighbour, const DisplayObject& object) {
    if (&neighbour == &object || place_of(neighbour) == children_.end()) {
        throw std::logic_error("the neighbour must be another child of the group");
    }
}

Group::Children::iterator Group::place_of(const DisplayObject& child) {
    return std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
}

bool Group::lies_in(const DisplayObject& object) const {
    return this == &object || (parent() && parent()->lies_in(object));
}

void Group::remove_children() {
    // Each `remove` erases from `children_`, so the loop needs the copy. A sibling that a callback
    // has already removed is still valid memory, and removing it again does nothing.
    for (DisplayObject* child : children()) {
        child->remove();
    }
}

void Group::retire_children() {
    for (DisplayObject* child : children()) {
        // Children are retired but stay in the list, and are freed together with the group.
        child->retire();
    }
}

std::vector<DisplayObject*> Group::children() const {
    std::vector<DisplayObject*> result;
    for (const auto& child : children_) {
        result.push_back(child.get());
    }
    return result;
}

Transform Group::transform() const {
    const auto bounds = anchor_children ? local_bounds() : std::nullopt;
    const Transform placed = DisplayObject::transform();
    // Children lying from 0 to 100 with a centred anchor are shifted by -50, so the middle of
    // their box stands at the position. An empty group has no box and is only placed.
    return bounds ? placed * Transform::of(-bounds->point_at(anchor)) : placed;
}

std::optional<Box> Group::local_bounds() const {
    // A container's extent is its clip, whatever its children cover.
    if (clip) {
        return Box::around({}, *clip);
    }
    std::optional<Box> all;
    for (const auto& child : children_) {
        if (const auto bounds = child->local_bounds()) {
            const Box placed = child->transform()(*bounds);
            all = all ? all->joined(placed) : placed;
        }
    }
    return all;
}

void Group::draw(Canvas& canvas, const Pen& pen) {
    const Box outer_clip = canvas.clip();
    if (clip) {
        // The overlap lets a nested container narrow the outer clip but never widen it. The outer
        // one is put back below, for the siblings drawn next.
        canvas.set_clip(outer_clip.overlap(pen.to_pixels(Box::around({}, *clip))));
    }
    for (const auto& child : children_) {
        child->draw_in(canvas, pen);
    }
    if (clip) {
        canvas.set_clip(outer_clip);
    }
}

bool Group::collect_hits(Vec2 local, std::vector<Handle<DisplayObject>>& hits) {
    if (clip && !Box::around({}, *clip).contains(local)) {
        return false;
    }
    const std::size_t before = hits.size();
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        (*child)->collect_hits_in_parent(local, hits);
    }
    // A group is hit only through a child, so a point in a gap between children passes through it.
    return hits.size() > before;
}

}  // namespace fornelo
