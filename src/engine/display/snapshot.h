#pragma once

#include "engine/display/group.h"

namespace fornelo {

class Texture;

/// A group that draws its children into a texture of its own and shows that, so a child with the
/// erasing blend erases only its siblings. To touches it is one rectangle around its origin.
class Snapshot : public Group {
public:
    Snapshot(Parent parent, Size size, Vec2 position);

    /// Has the children drawn again. Until then, what happens to them does not show.
    void invalidate() { stale_ = true; }

    std::optional<Box> local_bounds() const override { return Box::around({}, size_); }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;
    bool collect_hits(Vec2 local, std::vector<Handle<DisplayObject>>& hits) override;

private:
    void redraw_texture();

    Size size_;
    std::shared_ptr<Texture> texture_;
    Box used_uv_;
    bool stale_ = true;
};

}  // namespace fornelo
