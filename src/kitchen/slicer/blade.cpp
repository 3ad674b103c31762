/*
 * Turns touches into a swipe of straight segments, drawing a fading trail for each and passing it
 * to the playfield to be checked for cuts. Both on_swipe() and slash() feed move_to(), which needs
 * trail_point_ to be set and moves it on to the segment's end. lift() clears both points, so that
 * the next swipe isn't joined to the last.
 */
#include "kitchen/slicer/blade.h"

#include <cmath>

#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "frame/mathlib.h"
#include "frame/sound_channels.h"

namespace fornelo::game_slicer {
namespace {

constexpr auto sword_sound = "sword";
constexpr double swishing_step = 35;

constexpr Stroke trail_stroke{14, rgb2float(255, 210, 255)};
constexpr Stroke core_stroke{6, Color::white()};
constexpr Millis trail_time = 300;

void draw_trail(Group& layer, Vec2 from, Vec2 to, Stroke stroke) {
    Line& line = layer.add<Line>(from, to, stroke);
    const auto thin_out = [&line, stroke](double progress) {
        // Reckoned from the starting width, not the current one: 14 becomes 7.5 at progress 0.5
        // and ends at 1.
        line.stroke.width = std::lerp(stroke.width, 1, progress);
    };
    line.tween(
        {.time = trail_time, .on_step = thin_out, .on_complete = [&line] { line.remove(); }});

    auto& tip =
        layer.add<Circle>({.radius = stroke.width / 2, .position = to, .fill = stroke.color});
    tip.tween({.time = trail_time, .scale = 0.01, .on_complete = [&tip] { tip.remove(); }});
}

}  // namespace

Blade::Blade(Parent parent, Sounds& sounds, Playfield& playfield)
    : Group(parent), sounds_(sounds), playfield_(playfield) {
    sounds_.preload(sword_sound);
}

void Blade::on_destroy() {
    engine().audio.stop(sound_channels::slicer_sword);
}

void Blade::on_swipe(const TouchEvent& touch) {
    if (touch.moved() && trail_point_) {
        move_to(touch.position);
        return;
    }
    // A move without a trail point also gets here, and starts a swipe where the finger is.
    lift();
    if (!touch.is_over()) {
        trail_point_ = touch.position;
    }
}

void Blade::slash(Vec2 from, Vec2 to) {
    trail_point_ = from;
    // on_swipe() leaves this empty until the first move; a slash has just one step, so it needs
    // the point beforehand.
    fast_cut_point_ = from;
    move_to(to);
    lift();
}

void Blade::move_to(Vec2 point) {
    if (lengthOf(*trail_point_, point) > swishing_step) {
        engine().audio.stop(sound_channels::slicer_sword);
        sounds_.play(sword_sound, {.channel = sound_channels::slicer_sword});
    }
    draw_trail(trail_, *trail_point_, point, trail_stroke);
    draw_trail(trail_core_, *trail_point_, point, core_stroke);
    trail_point_ = point;

    const bool made_fast_cut = playfield_.check_slice({point, fast_cut_point_});
    // After a fast cut the next segment is checked without a starting point; otherwise it starts
    // from here.
    fast_cut_point_ = made_fast_cut ? std::nullopt : std::optional(point);
}

void Blade::lift() {
    trail_point_.reset();
    fast_cut_point_.reset();
}

}  // namespace fornelo::game_slicer
