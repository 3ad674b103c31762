/*
 * Couples display objects to Box2D bodies and runs the world in fixed steps. Each step drops the
 * bodies of ended objects, takes over poses that the game has changed, lets Box2D move the bodies
 * and writes the result back to the objects. Contacts are only collected during the step;
 * `Physics::update` calls their listeners afterwards, when bodies may be added again.
 */
#include "engine/physics/physics.h"

#include <list>
#include <utility>

#include <box2d/box2d.h>

#include "engine/core/numbers.h"

namespace fornelo {
namespace {

constexpr double units_a_metre = 30;
constexpr float gravity_metres = 9.8F;

// Newton metre seconds for an angular impulse of 1.
constexpr double angular_impulse_unit = 1.0 / 12;

constexpr Millis step_time = 1000.0 / 60;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

// Box2D refuses a shape without an area.
constexpr double min_extent = 1;

float to_metres(double units) {
    return static_cast<float>(units / units_a_metre);
}

b2Vec2 to_metres(Vec2 units) {
    return {to_metres(units.x), to_metres(units.y)};
}

// `bounds` is relative to the body's origin, which is the object's position. Both shapes outlive
// the branches because the fixture definition points at one of them until `CreateFixture` copies
// it.
void add_fixture(b2Body& body, const Box& bounds, const BodyOptions& options) {
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (options.radius) {
        circle.m_p = to_metres(bounds.centre());
        circle.m_radius = to_metres(std::max(*options.radius, min_extent));
        fixture.shape = &circle;
    } else {
        // `SetAsBox` takes half the sides: a box 60 units wide passes 30 units, which is 1 metre.
        box.SetAsBox(to_metres(std::max(bounds.width() / 2, min_extent)),
                     to_metres(std::max(bounds.height() / 2, min_extent)),
                     to_metres(bounds.centre()), 0);
        fixture.shape = &box;
    }
    fixture.density = static_cast<float>(options.density);
    fixture.friction = static_cast<float>(options.friction);
    fixture.restitution = static_cast<float>(options.bounce);
    fixture.filter.categoryBits = options.category;
    fixture.filter.maskBits = options.collides_with;
    body.CreateFixture(&fixture);
}

}  // namespace

// The world holds these, so they may not be in an anonymous namespace.
namespace physics_world {

/// Ties a Box2D body to its display object.
struct Body {
    Handle<DisplayObject> object;
    b2Body* body;
    std::function<void(DisplayObject&)> on_collision;

    // The pose on which the two last agreed.
    Vec2 position;
    double rotation = 0;

    void follow_object() {
        // After `move_object` both sides hold the stored pose, so a difference means that the game
        // has moved the object. The body is then woken, or a sleeping one would stay hanging at
        // its new place.
        if (object->position() != position || object->rotation != rotation) {
            position = object->position();
            rotation = object->rotation;
            body->SetTransform(to_metres(position),
                               static_cast<float>(rotation * radians_a_degree));
            body->SetAwake(true);
        }
    }

    void move_object() {
        // A static body is never written back, so rounding to float metres can't shift its object.
        if (body->GetType() != b2_staticBody) {
            position = Vec2{body->GetPosition().x, body->GetPosition().y} * units_a_metre;
            rotation = body->GetAngle() / radians_a_degree;
            object->set_position(position);
            object->rotation = rotation;
        }
    }
};

/// One side's view of two bodies that have begun to touch.
struct Collision {
    Handle<DisplayObject> object;
    Handle<DisplayObject> other;
    // A copy, so it still works when an earlier listener has replaced the body it came from.
    std::function<void(DisplayObject&)> listener;
};

}  // namespace physics_world

class Physics::World : private b2ContactListener {
public:
    using Body = physics_world::Body;
    using Collision = physics_world::Collision;

    World() { world_.SetContactListener(this); }

    void add(DisplayObject& object, BodyOptions options) {
        if (Body* old = find(object)) {
            // Without its object the old body is no longer found or counted, and `drop_ended`
            // destroys it before the next step.
            old->object = {};
        }
        b2BodyDef definition;
        definition.type = options.is_static ? b2_staticBody : b2_dynamicBody;
        definition.angularDamping = static_cast<float>(options.angular_damping);
        Body& added = bodies_.emplace_back(
            Body{object, world_.CreateBody(&definition), std::move(options.on_collision)});
        // Set only once the body is in the list, since this address must stay valid for `body_of`.
        added.body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&added);
        added.follow_object();
        // Only the scale goes into the shape, as the body's transform carries position and
        // rotation. A later change of scale doesn't reach the fixture.
        const Transform scaled = Transform::of({}, 0, {object.x_scale, object.y_scale});
        add_fixture(*added.body, scaled(object.local_bounds().value_or(Box{})), options);
    }

    Body* find(const DisplayObject& object) {
        const auto found = std::ranges::find_if(
            bodies_, [&](const Body& body) { return body.object.get() == &object; });
        return found == bodies_.end() ? nullptr : &*found;
    }

    std::size_t count() const {
        return std::ranges::count_if(bodies_, [](const Body& body) { return bool(body.object); });
    }

    void drop_ended() {
        std::erase_if(bodies_, [this](const Body& body) {
            if (!body.object) {
                world_.DestroyBody(body.body);
            }
            return !body.object;
        });
    }

    std::vector<Collision> step() {
        // Must come first: the two passes over the bodies follow their handles unchecked.
        drop_ended();
        std::ranges::for_each(bodies_, &Body::follow_object);
        world_.Step(static_cast<float>(step_time / 1000), velocity_iterations, position_iterations);
        std::ranges::for_each(bodies_, &Body::move_object);
        return std::exchange(collisions_, {});
    }

private:
    static const Body& body_of(b2Fixture* fixture) {
        return *reinterpret_cast<const Body*>(fixture->GetBody()->GetUserData().pointer);
    }

    void BeginContact(b2Contact* contact) override {
        // Box2D calls this in the middle of a step, while its world is locked, so the contact is
        // only noted, once for each side that has a listener.
        note(body_of(contact->GetFixtureA()), body_of(contact->GetFixtureB()));
        note(body_of(contact->GetFixtureB()), body_of(contact->GetFixtureA()));
    }

    void note(const Body& body, const Body& other) {
        if (body.on_collision) {
            collisions_.push_back({body.object, other.object, body.on_collision});
        }
    }

    b2World world_{{0, gravity_metres}};
    std::list<Body> bodies_;  // A list, because Box2D holds their addresses.
    std::vector<Collision> collisions_;
};

Physics::Physics(Errors& errors) : errors_(errors), world_(std::make_unique<World>()) {}

// Defined here because the `unique_ptr` can delete `World` only where that type is complete.
Physics::~Physics() = default;

void Physics::add_body(DisplayObject& object, BodyOptions options) {
    if (object.alive()) {
        world_->add(object, std::move(options));
    }
}

void Physics::apply_linear_impulse(const DisplayObject& object, Vec2 impulse) {
    if (World::Body* found = world_->find(object)) {
        // Brings the body to the object's present pose first, so that the impulse acts at the
        // right arm from the centre of mass.
        found->follow_object();
        found->body->ApplyLinearImpulse({float(impulse.x), float(impulse.y)},
                                        found->body->GetPosition(), true);
    }
}

void Physics::apply_angular_impulse(const DisplayObject& object, double impulse) {
    if (World::Body* found = world_->find(object)) {
        found->body->ApplyAngularImpulse(static_cast<float>(impulse * angular_impulse_unit), true);
    }
}

std::size_t Physics::body_count() const {
    return world_->count();
}

void Physics::update(Millis delta) {
    // Also done while paused, so that the bodies of ended objects don't pile up.
    world_->drop_ended();
    unspent_ += running_ ? delta : 0;
    // Rounding to the nearest step gives one step a frame even when frame times waver.
    while (running_ && unspent_ > step_time / 2) {
        // May leave a debt: a frame of 15 ms is over half a step, so it runs one and leaves about
        // -1.7, which the next frame makes up. A listener that pauses the world ends the loop
        // after this step's collisions.
        unspent_ -= step_time;
        for (const World::Collision& collision : world_->step()) {
            // Checked for each collision, as an earlier listener may have ended either object.
            if (collision.object && collision.other) {
                errors_.guard("collision listener", [&] { collision.listener(*collision.other); });
            }
        }
    }
}

}  // namespace fornelo
