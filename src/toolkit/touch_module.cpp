/*
 * Draws a ripple from a filled disc and two rings that grow while they fade; each circle removes
 * itself when its tween completes.
 */
#include "toolkit/touch_module.h"

#include "engine/display/shapes.h"

namespace fornelo::touch_module {
namespace {

constexpr double start_scale = 0.3;
constexpr Millis disc_time = 550;
constexpr Millis ring_time = 300;
constexpr double ring_width = 5;

struct Ring {
    Millis delay;
    double end_scale;
};
constexpr Ring rings[] = {{0, 1}, {50, 0.65}};

void grow_and_fade(Circle& circle, Millis time, double end_scale) {
    circle.set_scale(start_scale);
    circle.tween({.time = time, .scale = end_scale, .alpha = 0, .on_complete = [&circle] {
                      circle.remove();
                  }});
}

}  // namespace

void start(Group& parent, const Hint& hint) {
    grow_and_fade(parent.add<Circle>(
                      {.radius = hint.radius / 2, .position = hint.position, .fill = hint.color}),
                  disc_time, 1);
    // With the default radius of 30, the first ring grows from 9 to 30 and the second, 50 ms
    // later, from 9 to 19.5. Hint and ring are captured by value, because the timers may fire
    // after start() has returned.
    for (const Ring ring : rings) {
        parent.after(ring.delay, [&parent, hint, ring] {
            auto& circle = parent.add<Circle>({.radius = hint.radius,
                                               .position = hint.position,
                                               .fill = Color::clear(),
                                               .stroke = {ring_width, hint.color}});
            grow_and_fade(circle, ring_time, ring.end_scale);
        });
    }
}

}  // namespace fornelo::touch_module
