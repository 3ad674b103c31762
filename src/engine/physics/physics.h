#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/errors.h"
#include "engine/display/display_object.h"

namespace fornelo {

struct BodyOptions {
    /// A static body, such as a wall, is moved by nothing.
    bool is_static = false;

    double density = 1;
    double friction = 0;
    double bounce = 0;

    /// Makes it a circle around the object's middle. Otherwise it is the box of the object's
    /// bounds, wherever the anchor puts them.
    std::optional<double> radius;

    /// Bits. Two bodies collide when each has the other's category in `collides_with`.
    std::uint16_t category = 1;
    std::uint16_t collides_with = 0xffff;

    double angular_damping = 0;

    /// Called after the step in which the two began to touch, if both are still there.
    std::function<void(DisplayObject& other)> on_collision;
};

/// Rigid bodies under gravity, at 30 content units a metre. A body moves and turns its display
/// object, follows when the game moves the object, and ends with it. Objects that are to meet
/// must lie in groups of the same origin.
class Physics {
public:
    explicit Physics(Errors& errors);
    ~Physics();

    /// The world stands still until it is started.
    void start() { running_ = true; }
    void pause() { running_ = false; }

    /// Replaces the body that the object has.
    void add_body(DisplayObject& object, BodyOptions options);

    /// In newton seconds, at the object's position: off its middle, that also turns it.
    /// An impulse on an object without a body does nothing.
    void apply_linear_impulse(const DisplayObject& object, Vec2 impulse);

    /// Clockwise. 50 turns a disc of density 1 and 70 units across about once in four seconds.
    void apply_angular_impulse(const DisplayObject& object, double impulse);

    std::size_t body_count() const;

    /// Runs the fixed steps that fit the time.
    void update(Millis delta);

private:
    class World;

    Errors& errors_;
    std::unique_ptr<World> world_;
    bool running_ = false;
    Millis unspent_ = 0;
};

}  // namespace fornelo
