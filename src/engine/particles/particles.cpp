/*
 * Keeps the emitters and the wind fields. Each update first drops the fields whose owner has ended
 * and the handles whose emitter is gone, because the loop after that follows the handles
 * unchecked. `wind_at` only sums the fields at a point.
 */
#include "engine/particles/particles.h"

#include <utility>

namespace fornelo {
namespace {

// Content units a second, at the source of a field of strength 1.
constexpr double wind_speed = 55;

// How far from its source a field has died down.
constexpr double wind_reach = 400;

}  // namespace

void Particles::add_wind(const Owner& owner, const WindField& field) {
    winds_.push_back({owner.lifetime(), field, heading(field.rotation)});
}

Vec2 Particles::wind_at(Vec2 point) const {
    Vec2 total;
    for (const auto& [owner, field, direction] : winds_) {
        const Vec2 offset = point - field.position;
        // Ahead of the source the share falls evenly to 0, and to either side as a parabola: at
        // strength 1, 100 units ahead and half a radius aside give 55 * 0.75 * 0.75, about 31.
        const double along = (offset.x * direction.x + offset.y * direction.y) / wind_reach;
        const double across = (offset.x * direction.y - offset.y * direction.x) / field.radius;
        if (owner.alive() && along < 1 && std::abs(across) < 1) {
            const double share = std::min(1 - along, 1.0) * (1 - across * across);
            total = total + direction * (field.strength * wind_speed * share);
        }
    }
    return total;
}

Handle<Emitter> Particles::find(std::string_view name) const {
    const auto found = std::find_if(emitters_.rbegin(), emitters_.rend(), [&](const auto& emitter) {
        return emitter && emitter->name() == name;
    });
    return found == emitters_.rend() ? Handle<Emitter>() : *found;
}

void Particles::clear() {
    winds_.clear();
    // The list is emptied first, so nothing that a removal sets off can alter the one being
    // walked.
    for (const auto& emitter : std::exchange(emitters_, {})) {
        emitter.remove();
    }
}

void Particles::update(Millis delta) {
    std::erase_if(winds_, [](const Wind& wind) { return !wind.owner.alive(); });
    std::erase_if(emitters_, [](const auto& emitter) { return !emitter; });
    for (const auto& emitter : emitters_) {
        emitter->update(delta);
    }
}

}  // namespace fornelo
