#include "kitchen/oven/vapours.h"

namespace fornelo {
namespace {

constexpr double downwards = 180;

/// A large, slow cloud that is lighter than air.
ParticleType cloud(std::string name, std::string image) {
    return {.name = std::move(name),
            .images = {std::move(image)},
            .size = {128, 128},
            .velocityStart = 50,
            .velocityChange = -4,
            .weight = -0.05,
            .rotationVariation = 360,
            .rotationChange = -30,
            .scaleInSpeed = 4,
            .emissionShape = EmissionShape::disc};
}

}  // namespace

Emitter::Options oven_smoke() {
    ParticleType type = cloud("Smoke", "smoke.png");
    type.directionVariation = 15;
    type.scaleStart = 5;
    type.scaleMax = 5;
    type.alphaStart = 0.3;
    type.fadeOutSpeed = -0.01;
    type.fadeOutDelay = 6;
    type.emissionRadius = 20;
    type.lifeTime = 12000;
    return {.name = "ovenSmokeE",
            .type = type,
            .emission = {.rate = 2},
            .position = {160, 0},
            .rotation = downwards};
}

Emitter::Options pizza_steam(Vec2 pizza_centre) {
    ParticleType type = cloud("pizzaSmoke", "steam.png");
    type.directionVariation = 360;
    type.scaleStart = 2;
    type.scaleVariation = 0.1;
    type.scaleMax = 4;
    type.alphaStart = 0.2;
    type.alphaVariation = 0.1;
    type.fadeOutSpeed = -0.1;
    type.fadeOutDelay = 1;
    type.emissionRadius = 40;
    type.lifeTime = 4000;
    return {.name = "pizzaSmokeE",
            .type = type,
            .emission = {.rate = 3, .duration = 1000},
            .position = pizza_centre,
            .rotation = downwards};
}

}  // namespace fornelo
