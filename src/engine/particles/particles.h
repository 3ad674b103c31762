#pragma once

#include <string_view>
#include <vector>

#include "engine/particles/emitter.h"

namespace fornelo {

/// A lane of moving air that carries all particles along. It is strongest at its source.
struct WindField {
    Vec2 position;        ///< Its source, in content units.
    double rotation = 0;  ///< Where it blows: 0 is up and 90 to the right.
    double strength = 1;
    double radius = 0;  ///< Half the lane's width.
};

/// Moves the particles of all emitters. An emitter is made like any display object:
/// `layer.add<Emitter>({.type = stars, .emission = {30, 300}}).start()`.
class Particles {
public:
    /// The field blows until its owner ends.
    void add_wind(const Owner& owner, const WindField& field);

    /// The air's velocity at a point, in content units a second.
    Vec2 wind_at(Vec2 point) const;

    /// The newest emitter of that name, if there is one.
    Handle<Emitter> find(std::string_view name) const;

    /// Removes every emitter and wind field.
    void clear();

    void update(Millis delta);

    /// Their own generator, so that effects don't disturb the game's draws.
    Random random;

private:
    friend class Emitter;

    struct Wind {
        Lifetime owner;
        WindField field;
        Vec2 direction;
    };

    void enlist(Emitter& emitter) { emitters_.emplace_back(emitter); }

    std::vector<Handle<Emitter>> emitters_;
    std::vector<Wind> winds_;
};

}  // namespace fornelo
