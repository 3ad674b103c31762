#pragma once

#include <memory>
#include <vector>

#include "engine/display/display_object.h"

namespace fornelo {

/// Owns display objects and draws them, the first at the bottom.
class Group : public DisplayObject {
public:
    explicit Group(Parent parent, Vec2 position = {});

    /// Makes a `T(Parent, arguments...)` on top of the other children.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child =
            std::make_unique<T>(Parent(engine(), this), std::forward<Arguments>(arguments)...);
        T& result = *child;
        adopt(std::move(child));
        return result;
    }

    /// The same for a type that is made from its `Options`: `add<Image>({.file = "cup.png"})`.
    template <class T>
    T& add(typename T::Options options) {
        return add<T, typename T::Options>(std::move(options));
    }

    /// Moves an object here from wherever it is: on top, or just above or below `neighbour`,
    /// which must be another of the children. No child is found by its number, so a layer added
    /// anywhere moves no other.
    void insert(DisplayObject& object);
    void insert_above(const DisplayObject& neighbour, DisplayObject& object);
    void insert_below(const DisplayObject& neighbour, DisplayObject& object);

    void remove_children();

    /// A copy, bottom first, so that the caller may change the group while it walks.
    std::vector<DisplayObject*> children() const;
    std::size_t child_count() const { return children_.size(); }

    /// Makes it a container: only this box around its origin shows and takes touches.
    std::optional<Size> clip;

    /// Applies `anchor` to the children's bounding box. Otherwise a group has no anchor.
    bool anchor_children = false;

    Transform transform() const override;
    std::optional<Box> local_bounds() const override;

protected:
    void draw(Canvas& canvas, const Pen& pen) override;
    bool collect_hits(Vec2 local, std::vector<Handle<DisplayObject>>& hits) override;
    void retire_children() override;

private:
    friend class DisplayObject;
    friend class Engine;

    using Children = std::vector<std::unique_ptr<DisplayObject>>;

    void adopt(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> take(const DisplayObject& child);
    void put_at_bottom(DisplayObject& object);

    /// `place` gives where the object goes, once it has been taken from its parent.
    template <class Place>
    void move_here(DisplayObject& object, Place place);
    void check_neighbour(const DisplayObject& neighbour, const DisplayObject& object);
    Children::iterator place_of(const DisplayObject& child);
    bool lies_in(const DisplayObject& object) const;

    Children children_;
};

}  // namespace fornelo
