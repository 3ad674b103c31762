#pragma once

#include "engine/display/text.h"
#include "frame/ad_events.h"
#include "lib_ads/hook.h"
#include "toolkit/lib_object.h"

namespace fornelo {

/// A made-up full-screen ad of coloured shapes. A video closes itself after a countdown.
class SimulatedCreative : public ManagedObject {
public:
    /// `on_finish` is told whether the ad was watched to its end; then the ad destroys itself.
    SimulatedCreative(Parent parent, const Frame& frame, HookType ad_type,
                      const std::string& provider, std::function<void(bool success)> on_finish);

private:
    struct Shape {
        double radius;
        Vec2 position;
        double rotation;
        bool is_square;
    };

    Text& add_text(std::string text, double font_size, Vec2 position, Vec2 anchor);
    void add_heading(HookType ad_type, const std::string& provider);
    void play();
    void load_video_content();
    void load_static_content();
    void add_burst();
    Shape next_shape();
    DisplayObject& add_shape(const Shape& shape);
    void finish(bool success);

    std::function<void(bool)> on_finish_;
    Random& random_ = frame().runtime.random;
    const Box area_ = Box::around({}, frame().layout.visible.size());
    Handle<Group> content_;
    int play_time_ = 3;
    int shapes_drawn_ = 0;
};

Color random_color(Random& random, double alpha = 1);

}  // namespace fornelo
