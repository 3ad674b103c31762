/*
 * A touch lifts the toy's picture into the effects layer and looks up its gait by the record's
 * name. With a gait, the toy moves leg by leg, the end of each leg starting the next, until it is
 * off the screen; without one, it spins and fades away. The picture belongs to the table, so the
 * toy notes its state when armed and reset writes that back.
 */
#include "kitchen/eating/toy.h"

namespace fornelo {
namespace {

constexpr double off_screen_margin = 50;
constexpr Millis vanish_time = 1000;
constexpr double vanish_turn = 720;

}  // namespace

/// A toy moves in legs of equal length, the first and the second kind in turn.
struct Toy::Gait {
    enum class Kind { hop, drive };
    struct Leg {
        // The scale is the one reached at the end of the leg; the turn is added to the rotation at
        // its start.
        double scale = 1;
        double turn = 0;
    };

    std::string_view name;
    Kind kind;
    double leg_length;
    double speed;  ///< Units a second.
    Leg first;
    Leg second;
};

const Toy::Gait* Toy::gait_of(const std::string& name) {
    using enum Gait::Kind;
    // Static, because the callbacks of running legs keep references to these entries.
    static const Gait gaits[] = {
        {"toy1", hop, 40, 100, {1, 45}, {1.3, 30}},    // beach ball
        {"toy2", hop, 40, 130, {1, -45}, {1.4, -45}},  // basketball
        {"toy3", drive, 480, 90},                      // cabriolet
        {"toy4", drive, 480, 170},                     // racing car
        {"toy5", drive, 480, 140},                     // plane
    };
    const auto* found = std::ranges::find(gaits, name, &Gait::name);
    return found == std::end(gaits) ? nullptr : found;
}

Toy::Toy(const Kitchen& kitchen, Bursts& bursts, const PlacedItem& placed)
    : kitchen_(kitchen), bursts_(bursts), record_(*placed.record), image_(placed.image()) {
    listener_ = image_.on_touch([this](const TouchEvent& touch) {
        if (touch.began()) {
            on_toy_touch();
        }
        return true;
    });
}

void Toy::reset() {
    listener_.cancel();
    // The transition must end before the picture is restored, or it would go on changing the
    // picture, and its end would start another leg.
    toy_transition_.cancel();
    kitchen_.sounds.stop(sound_);
    image_.set_position(original_position_);
    image_.x_scale = original_scale_.x;
    image_.y_scale = original_scale_.y;
    image_.rotation = original_rotation_;
    image_.alpha = original_alpha_;
    // Undoes the move to the effects layer made by the touch.
    kitchen_.toys_layer.insert(image_);
}

void Toy::on_toy_touch() {
    kitchen_.effects_layer.insert(image_);
    const Gait* gait = gait_of(record_.name);
    if (!gait) {
        vanish_toy();
        return;
    }
    // A driving toy sounds once, at the touch. A hopping one sounds later, at the end of each
    // first leg.
    if (gait->kind == Gait::Kind::drive) {
        play_moving_sound();
    }
    move_toy(*gait, true);
}

void Toy::move_toy(const Gait& gait, bool first_leg) {
    const auto on_leg_end = [this, &gait, first_leg] {
        if (first_leg && gait.kind == Gait::Kind::hop) {
            play_moving_sound();
        }
        // Checked only between legs, so a driving toy covers its full 480 units before it can
        // stop.
        if (!toy_is_off_screen()) {
            move_toy(gait, !first_leg);
        }
    };
    const Gait::Leg& leg = first_leg ? gait.first : gait.second;
    // The original rotation keeps the path straight; the current one changes with each turn and
    // would bend it. At rotation 0 a hop of 40 is the step (0, -40), straight up.
    const Vec2 step = Transform::of({}, original_rotation_)(Vec2{0, -gait.leg_length});
    // Length over speed gives seconds, hence the 1000: the first toy's leg takes 40 / 100 * 1000 =
    // 400 ms.
    toy_transition_ = image_.tween({.time = gait.leg_length / gait.speed * 1000,
                                    .dx = step.x,
                                    .dy = step.y,
                                    .scale = leg.scale,
                                    .rotation = image_.rotation + leg.turn,
                                    .on_complete = on_leg_end});
}

void Toy::vanish_toy() {
    bursts_.magic(image_.position());
    // The sign picks the direction of the spin; 720 degrees are two full turns from upright.
    const double turn = kitchen_.frame.runtime.random.coin() ? vanish_turn : -vanish_turn;
    toy_transition_ =
        image_.tween({.time = vanish_time, .scale = 0.01, .rotation = turn, .alpha = 0});
}

bool Toy::toy_is_off_screen() const {
    // The margin is measured to the picture's centre, which must be more than 50 units outside the
    // visible area.
    return !kitchen_.layout.visible.grown(off_screen_margin).contains(image_.position());
}

// One sound at a time, or a toy that is tapped again and again would take every channel.
void Toy::play_moving_sound() {
    if (record_.fx_sound_moving) {
        kitchen_.sounds.stop(sound_);
        sound_ = kitchen_.sounds.play_file(*record_.fx_sound_moving, {.volume = 1});
    }
}

}  // namespace fornelo
