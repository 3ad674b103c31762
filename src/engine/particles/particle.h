#pragma once

#include "engine/core/random.h"
#include "engine/particles/particle_type.h"

namespace fornelo {

/// The unit vector of a direction in degrees: 0 is up and 90 to the right.
Vec2 heading(double degrees);

/// One particle, in the frame of its emitter's parent. Its look follows from its type and its age.
struct Particle {
    /// `direction` is the emitter's; `fan`, from 0 to 1, is its place in the direction variation.
    static Particle born(const ParticleType& type, Vec2 origin, double direction, double fan,
                         Random& random);

    /// Ages and moves it. `under_ceiling` keeps one that is lighter than air from rising further.
    void advance(const ParticleType& type, Millis delta, bool under_ceiling);

    Size size(const ParticleType& type) const;
    Color color(const ParticleType& type) const;

    Vec2 position;
    Vec2 velocity;
    double rotation = 0;
    double rim_speed = 0;
    double start_scale = 1;
    double start_alpha = 1;
    int image = 0;
    Millis age = 0;
};

}  // namespace fornelo
