#include "engine/particles/particle.h"

#include <cmath>

#include "engine/core/numbers.h"

namespace fornelo {
namespace {

// Content units a second squared, at a weight of 1.
constexpr double gravity = 720;

// The rate at which the velocity grows or decays for a `velocityChange` of 1.
constexpr double velocity_change_rate = 0.25;

// A newborn particle shoots out faster than its velocity and soon settles: that makes a burst.
constexpr double kick = 3;
constexpr Millis kick_time = 150;

// Shares of its life over which a particle appears and vanishes, so that none pops.
constexpr double appearing_share = 0.05;
constexpr double vanishing_share = 0.2;

// Content units added to every particle's width, so that the smallest shows beside a finger.
constexpr double extra_width = 6;

double seconds(Millis time) {
    return time / 1000;
}

Vec2 birthplace(const ParticleType& type, double direction, Random& random) {
    switch (type.emissionShape) {
        case EmissionShape::line:
            return heading(direction + 90) * random.real(-type.emissionRadius, type.emissionRadius);
        case EmissionShape::disc: {
            const double distance = type.emissionRadius * std::sqrt(random.real(0, 1));
            return heading(random.real(0, 360)) * distance;
        }
        case EmissionShape::point:
            break;
    }
    return {};
}

}  // namespace

Vec2 heading(double degrees) {
    return {std::sin(degrees * radians_a_degree), -std::cos(degrees * radians_a_degree)};
}

Particle Particle::born(const ParticleType& type, Vec2 origin, double direction, double fan,
                        Random& random) {
    // One draw a statement: their order must not depend on the compiler.
    Particle particle;
    particle.position = origin + birthplace(type, direction, random);
    const double speed = type.velocityStart + random.real(0, type.velocityVariation);
    particle.velocity = heading(direction + type.directionVariation * (fan - 0.5)) * speed;
    particle.rotation = type.rotationStart + type.rotationVariation * random.real(-0.5, 0.5);
    particle.rotation += type.followsEmitterRotation ? direction : 0;
    particle.rim_speed = type.rotationChange * random.real(0.5, 1);
    particle.rim_speed *= random.coin() ? 1 : -1;
    particle.start_scale = type.scaleStart + random.real(0, type.scaleVariation);
    particle.start_alpha = type.alphaStart + random.real(0, type.alphaVariation);
    particle.image = random.between(0, static_cast<int>(type.images.size()) - 1);
    return particle;
}

void Particle::advance(const ParticleType& type, Millis delta, bool under_ceiling) {
    const double time = seconds(delta);
    velocity = velocity * std::exp(type.velocityChange * velocity_change_rate * time);
    if (type.weight > 0 || !under_ceiling) {
        velocity.y += type.weight * gravity * time;
    }
    position = position + velocity * (time * (1 + kick * std::exp(-age / kick_time)));

    const double radius = std::max(size(type).width / 2, 1.0);
    rotation += rim_speed / radius * time / radians_a_degree;
    age += delta;
}

Size Particle::size(const ParticleType& type) const {
    const double area = start_scale + type.scaleInSpeed * seconds(age);
    const double scale =
        std::sqrt(std::clamp(area, 0.0, type.scaleMax)) + extra_width / type.size.width;
    return {type.size.width * scale, type.size.height * scale};
}

Color Particle::color(const ParticleType& type) const {
    const Millis fading_in = std::min(age, type.fadeOutDelay);
    const double peak = std::min(start_alpha + type.fadeInSpeed * seconds(fading_in), 1.0);
    const double alpha = peak * std::max(1 + type.fadeOutSpeed * seconds(age - fading_in), 0.0);
    // As dense as two layers of that alpha: thin vapour would be lost on a bright picture.
    const double density = alpha * (2 - alpha);

    const double life = age / type.lifeTime;
    const double presence = std::min({life / appearing_share, (1 - life) / vanishing_share, 1.0});
    const auto channel = [&](double change) {
        return std::clamp(1 + change / 255 * life, 0.0, 1.0);
    };
    return {channel(type.colorChange.r), channel(type.colorChange.g), channel(type.colorChange.b),
            density * presence};
}

}  // namespace fornelo
