#pragma once

#include <memory>

#include "engine/display/display_object.h"
#include "engine/particles/particle.h"

namespace fornelo {

class Texture;

/// What one start of an emitter brings forth.
struct Emission {
    double rate = 1;  ///< Particles a second; with a duration of 0, so many at once.
    Millis duration = 0;
};

/// Played whenever its emitter starts.
struct EmitterSound {
    std::string file;
    std::optional<int> channel;
};

/// Emits particles at its position, towards its `rotation` (0 is up), and draws them. They move
/// with its parent but not with the emitter, and end with it. It has no bounds and takes no
/// touches.
class Emitter : public DisplayObject {
public:
    struct Options {
        std::string name;
        ParticleType type;
        Emission emission;
        Vec2 position;
        double rotation = 0;
        std::optional<EmitterSound> sound;
    };

    Emitter(Parent parent, Options options);

    const std::string& name() const { return name_; }

    /// Begins the emission anew. The particles of earlier starts live on.
    void start();

    /// Moves it, puts it above its siblings and starts it.
    void start_at(Vec2 position);

    /// Ends the emission and all its particles.
    void clear();

    const std::vector<Particle>& particles() const { return particles_; }

    /// Its own frame is its parent's: position and rotation only steer the emission.
    Transform transform() const override { return {}; }
    std::optional<Box> local_bounds() const override { return std::nullopt; }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    friend class Particles;

    void update(Millis delta);
    void follow_to_new_parent();
    void emit_until(Millis time);
    void move_particles(Millis delta);

    std::string name_;
    ParticleType type_;
    Emission emission_;
    std::optional<EmitterSound> sound_;
    std::vector<std::shared_ptr<Texture>> textures_;

    std::vector<Particle> particles_;
    int burst_size_;
    int emitted_;  ///< Since the last start.
    Millis since_start_ = 0;
    double fan_ = 0;

    const Group* last_parent_;
    Vec2 last_position_;
};

}  // namespace fornelo
