#pragma once

#include <vector>

#include "engine/core/errors.h"
#include "engine/core/task_list.h"
#include "engine/display/display_object.h"

namespace fornelo {

/// Runs the tweens. Game code reaches it through DisplayObject::tween.
class Tweens {
public:
    Tweens(Timeline& timeline, Errors& errors) : timeline_(timeline), errors_(errors) {}

    /// Plays the steps one after the other, as one task that ends with the owner or the target.
    Task play(const Owner& owner, DisplayObject& target, std::vector<Tween> steps, Repeat repeat);

    void update();
    std::size_t count() const { return runs_.count(); }

private:
    struct Track {
        double DisplayObject::*property;
        double from;
        double to;
    };

    struct Run : TaskState {
        Handle<DisplayObject> target;
        std::vector<Tween> steps;
        Repeat repeat;
        Millis step_start;
        std::uint64_t made_in_frame;
        std::size_t step = 0;
        std::optional<std::vector<Track>> tracks;  ///< Absent until the step has begun.

        bool active() const { return TaskState::active() && target; }
    };

    static std::vector<Track> tracks_of(const Tween& tween, const DisplayObject& target);
    void advance(Run& run);
    void apply(Run& run, double progress);
    void complete_step(Run& run);

    Timeline& timeline_;
    Errors& errors_;
    TaskList<Run> runs_;
};

/// Fades `from` out while `to` fades in, and leaves `from` hidden.
void dissolve(DisplayObject& from, DisplayObject& to, Millis time);

}  // namespace fornelo
