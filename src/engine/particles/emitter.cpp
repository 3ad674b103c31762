/*
 * Emits bursts of particles and moves and draws them. `start` resets the count and emits what is
 * due at once; each `update` then emits what has come due since, moves all particles and drops the
 * expired. Particles live in the coordinates of the emitter's parent, so they stay behind when the
 * emitter itself moves.
 */
#include "engine/particles/emitter.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace fornelo {
namespace {

// Stepping by the golden ratio fans even a few particles out evenly, where chance would clump them.
constexpr double fan_step = std::numbers::phi;

int burst_size_of(const Emission& emission) {
    const bool at_once = emission.duration <= 0;
    // The rate is per second and the duration in milliseconds: 7 over 250 ms gives 1.75, rounded
    // up to 2. Without a duration the rate is itself the count.
    const double count = at_once ? emission.rate : emission.rate * emission.duration / 1000;
    return static_cast<int>(std::ceil(count));
}

}  // namespace

Emitter::Emitter(Parent parent, Options options)
    : DisplayObject(parent),
      name_(std::move(options.name)),
      type_(std::move(options.type)),
      emission_(options.emission),
      sound_(std::move(options.sound)),
      burst_size_(burst_size_of(emission_)),
      emitted_(burst_size_),
      last_parent_(this->parent()) {
    if (type_.images.empty()) {
        throw std::logic_error("the particle type " + type_.name + " has no image");
    }
    set_position(options.position);
    rotation = options.rotation;
    for (const std::string& image : type_.images) {
        textures_.push_back(engine().textures.bundled(image));
    }
    if (sound_) {
        engine().audio.preload(sound_->file);
    }
    particles_.reserve(burst_size_);
    engine().particles.enlist(*this);
}

void Emitter::start() {
    if (!alive()) {
        return;
    }
    follow_to_new_parent();
    // Particles of an earlier burst are not cleared, and live on beside the new ones.
    emitted_ = 0;
    since_start_ = 0;
    fan_ = engine().particles.random.real(0, 1);
    emit_until(0);
    if (sound_) {
        engine().audio.play(sound_->file, {.channel = sound_->channel});
    }
}

void Emitter::start_at(Vec2 position) {
    set_position(position);
    to_front();
    start();
}

void Emitter::clear() {
    // A full count also stops a burst that is still under way, until the next start.
    emitted_ = burst_size_;
    particles_.clear();
}

void Emitter::update(Millis delta) {
    // Comes before emitting, or particles born at the new position would be shifted as well.
    follow_to_new_parent();
    since_start_ += delta;
    emit_until(since_start_);
    move_particles(delta);
}

// An emitter that changes groups takes its particles along, or they would jump with the origin.
void Emitter::follow_to_new_parent() {
    if (parent() != last_parent_) {
        for (Particle& particle : particles_) {
            // If the emitter's position goes from (10, 10) in the old group to (40, 10) in the new
            // one, a particle at (12, 15) goes to (42, 15).
            particle.position = particle.position + position() - last_position_;
        }
    }
    last_parent_ = parent();
    last_position_ = position();
}

void Emitter::emit_until(Millis time) {
    // Particle k, counted from 0, is due at k * duration / burst size: with 25 in 500 ms, one
    // every 20 ms, the last at 480. A duration of zero makes all due at once.
    while (emitted_ < burst_size_ && emitted_ * emission_.duration <= time * burst_size_) {
        particles_.push_back(
            Particle::born(type_, position(), rotation, fan_, engine().particles.random));
        // Only the fraction is kept: 0.2 is followed by about 0.818, then 0.436.
        fan_ = std::fmod(fan_ + fan_step, 1.0);
        ++emitted_;
    }
}

void Emitter::move_particles(Millis delta) {
    if (particles_.empty()) {
        return;
    }
    const Transform placed = content_transform();
    const Box& screen = engine().screen.visible();
    for (Particle& particle : particles_) {
        const Vec2 place = placed(particle.position);
        const double radius = particle.size(type_).height / 2;
        particle.advance(type_, delta, place.y - radius <= screen.top);
        particle.position = particle.position + engine().particles.wind_at(place) * (delta / 1000);
        if (type_.killOutsideScreen && !screen.grown(radius).contains(place)) {
            // Ageing it to the limit leaves the removal to the sweep after the loop, which must
            // not lose its place.
            particle.age = type_.lifeTime;
        }
    }
    std::erase_if(particles_, [&](const Particle& each) { return each.age >= type_.lifeTime; });
}

void Emitter::draw(Canvas& canvas, const Pen& pen) {
    for (const Particle& particle : particles_) {
        // The box lies around the origin, so the rotation turns the picture about its own middle.
        const Transform placed =
            pen.to_pixels * Transform::of(particle.position, particle.rotation);
        canvas.picture(placed(corners_of(Box::around({}, particle.size(type_)))),
                       textures_[particle.image].get(), {0, 0, 1, 1},
                       pen.faded(particle.color(type_)));
    }
}

}  // namespace fornelo
