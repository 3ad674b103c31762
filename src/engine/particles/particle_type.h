#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/time/timeline.h"

namespace fornelo {

/// Where around its emitter a particle is born.
enum class EmissionShape {
    point = 0,
    line = 1,  ///< Across the emitter's direction, `emissionRadius` to either side.
    disc = 3,
};

/// Steps of 1/255 that a particle's red, green and blue take over its life.
struct ColorChange {
    double r = 0;
    double g = 0;
    double b = 0;
};

/// How one kind of particle looks and moves. Speeds are per second. Each particle gets a random
/// share of a variation on top of the start value; angles vary half to either side.
struct ParticleType {
    std::string name;
    std::vector<std::string> images;  ///< Each particle shows one of them.
    Size size;

    double velocityStart = 0;  ///< Content units.
    double velocityVariation = 0;
    double velocityChange = 0;  ///< Below 0 the air brakes it: at -4, to about a third a second.
    double weight = 0;          ///< Below 0 it rises, until it hangs under the top of the screen.
    double directionVariation = 0;

    double rotationStart = 0;
    double rotationVariation = 0;
    double rotationChange = 0;  ///< The top speed of its rim, so large particles turn slowly.
    bool followsEmitterRotation = false;

    double scaleStart = 1;  ///< Scales are of the area: 4 is twice as wide.
    double scaleVariation = 0;
    double scaleInSpeed = 0;
    double scaleMax = 100;

    double alphaStart = 1;
    double alphaVariation = 0;
    double fadeInSpeed = 0;   ///< Until `fadeOutDelay`.
    double fadeOutSpeed = 0;  ///< From then on; below 0, and a share of the alpha it has reached.
    Millis fadeOutDelay = 0;
    ColorChange colorChange;

    EmissionShape emissionShape = EmissionShape::point;
    double emissionRadius = 0;
    bool killOutsideScreen = false;
    Millis lifeTime = 1000;
};

}  // namespace fornelo
