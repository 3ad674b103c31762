/*
 * Plays lists of tweens on display objects, one run for each play. Each update advances the runs:
 * a step reads its starting values when it is first applied, sets the properties by eased
 * progress, and on completion hands over to the next step. The steps are timed from the run's own
 * step_start, which pauses push forward and finished steps move on by their length.
 */
#include "engine/display/tweens.h"

#include <cmath>

namespace fornelo {

Task Tweens::play(const Owner& owner, DisplayObject& target, std::vector<Tween> steps,
                  Repeat repeat) {
    if (steps.empty()) {
        return {};
    }
    return runs_.add(
        owner, {{}, target, std::move(steps), repeat, timeline_.start_time(), timeline_.frame()});
}

void Tweens::update() {
    for (const auto& run : runs_.pass()) {
        // A run made during this frame first moves in the next one, though its time counts from
        // the start time taken in play.
        if (run->made_in_frame == timeline_.frame()) {
            continue;
        }
        if (run->paused) {
            // Moving the start along with the clock holds the progress still during a pause.
            run->step_start += timeline_.frame_time();
        } else {
            advance(*run);
        }
    }
}

std::vector<Tweens::Track> Tweens::tracks_of(const Tween& tween, const DisplayObject& target) {
    std::vector<Track> tracks;
    const auto track = [&](double DisplayObject::*property, std::optional<double> to) {
        if (to) {
            tracks.push_back({property, target.*property, *to});
        }
    };
    // A relative move wins over an absolute one: with x at 10, dx = 5 gives a track from 10 to 15.
    track(&DisplayObject::x, tween.dx ? target.x + *tween.dx : tween.x);
    track(&DisplayObject::y, tween.dy ? target.y + *tween.dy : tween.y);
    track(&DisplayObject::x_scale, tween.x_scale ? tween.x_scale : tween.scale);
    track(&DisplayObject::y_scale, tween.y_scale ? tween.y_scale : tween.scale);
    track(&DisplayObject::rotation, tween.rotation);
    track(&DisplayObject::alpha, tween.alpha);
    return tracks;
}

void Tweens::advance(Run& run) {
    // At most one lap a frame, or a loop of steps without length would never end.
    for (std::size_t left = run.steps.size() + 1; left > 0 && run.active(); --left) {
        const Tween& tween = run.steps[run.step];
        if (!timeline_.has_reached(run.step_start + tween.time)) {
            // With a time of 400 and 100 gone by, 0.25 goes into the easing.
            apply(run,
                  ease(tween.easing, std::max(0.0, timeline_.now() - run.step_start) / tween.time));
            return;
        }
        // Sets the exact end values, however late the frame is. The on_step callback may end the
        // run or destroy the target, hence the second check.
        apply(run, 1);
        if (run.active()) {
            complete_step(run);
        }
    }
}

void Tweens::apply(Run& run, double progress) {
    const Tween& tween = run.steps[run.step];
    DisplayObject& target = *run.target;
    if (!run.tracks) {
        run.tracks = tracks_of(tween, target);
    }
    for (const Track& track : *run.tracks) {
        target.*track.property = std::lerp(track.from, track.to, progress);
    }
    if (tween.on_step) {
        errors_.guard("tween", [&] { tween.on_step(progress); });
    }
}

void Tweens::complete_step(Run& run) {
    const Tween& tween = run.steps[run.step];
    // Adding the length, not taking the current time, carries lateness over: a step of 100 that is
    // completed at 130 leaves the next one 30 in.
    run.step_start += tween.time;
    run.step = (run.step + 1) % run.steps.size();
    run.tracks.reset();
    run.ended = run.step == 0 && run.repeat == Repeat::once;
    // Comes last, when the run already stands at its next step or has ended, so the callback meets
    // a settled state.
    if (tween.on_complete) {
        timeline_.run_as_of(run.step_start, [&] { errors_.guard("tween", tween.on_complete); });
    }
}

void dissolve(DisplayObject& from, DisplayObject& to, Millis time) {
    to.visible = true;
    to.alpha = 0;
    to.tween({.time = time, .alpha = 1});
    // The captured reference holds because the run ends with its target, which is the same object.
    from.tween({.time = time, .alpha = 0, .on_complete = [&from] { from.visible = false; }});
}

}  // namespace fornelo
