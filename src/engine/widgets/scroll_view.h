#pragma once

#include "engine/display/group.h"

namespace fornelo {

/// A window on taller content, which a finger drags up and down and which glides on after a fling.
class ScrollView : public Group {
public:
    struct Options {
        Box frame;                            ///< In its parent's frame.
        std::optional<double> scroll_height;  ///< Without one, the content's height.
        bool bounce = true;                   ///< It gives way at its ends, and springs back.
    };

    ScrollView(Parent parent, const Options& options);

    /// Holds what scrolls. Its origin is the top left corner of the scrolling area.
    Group& content() { return content_; }

    /// From the top of the scrolling area to the lowest edge of what it holds.
    double content_height() const;
    void set_scroll_height(double height);

    /// How far it is scrolled down.
    double offset() const { return offset_; }

    /// Takes over a touch that began on something in it.
    void take_focus(const TouchEvent& touch);

    /// Whether a touch has gone far enough up or down to be meant for scrolling.
    static bool is_drag(const TouchEvent& touch);

    /// The nearest scroll view in which the object lies, or null.
    static ScrollView* around(const DisplayObject& object);

protected:
    bool collect_hits(Vec2 local, std::vector<Handle<DisplayObject>>& hits) override;

private:
    bool handle(const TouchEvent& touch);
    void drag_to(double finger_y);
    void update(Millis delta);
    void glide(Millis delta);
    void set_offset(double offset);
    double within_ends(double offset) const;

    Group& content_ = add<Group>();
    double window_height_;
    std::optional<double> scroll_height_;
    bool bounce_;

    double offset_ = 0;
    double velocity_ = 0;  ///< Of the offset, in units a millisecond.
    double finger_y_ = 0;
    double dragged_this_frame_ = 0;
};

}  // namespace fornelo
