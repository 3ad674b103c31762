/*
 * Flattens a display tree into the leaves that are shown, and counts what an engine keeps alive.
 * leaves_of goes down the groups in child order, multiplying alpha on the way, and turns the
 * leaves into Seen records. stats_of goes down the whole stage and counts hidden objects too. A
 * Seen points at its object in the tree, so that pointer is good only while the object lives.
 */
#include "support/driver/inspection.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace fornelo {
namespace {

// An object of none of these classes keeps an empty kind, by which collect drops it.
Seen describe(DisplayObject& object, double alpha) {
    Seen seen{.box = object.content_bounds(), .alpha = alpha, .object = &object};
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        seen.kind = "image";
        seen.name = image->file();
        seen.frame = image->frame();
    } else if (const auto* text = dynamic_cast<const Text*>(&object)) {
        seen.kind = "text";
        seen.name = text->text();
    } else if (dynamic_cast<const Rect*>(&object)) {
        seen.kind = "rect";
    } else if (dynamic_cast<const Circle*>(&object)) {
        seen.kind = "circle";
    } else if (dynamic_cast<const Line*>(&object)) {
        seen.kind = "line";
    }
    return seen;
}

void collect(const Group& group, double group_alpha, std::vector<Seen>& leaves) {
    for (DisplayObject* child : group.children()) {
        // A hidden group is passed over with all that is below it.
        if (!child->visible) {
            continue;
        }
        // Transparency doesn't hide: a child of alpha 0.5 in a group of alpha 0.5 is listed with
        // 0.25, and one of alpha 0 is still listed.
        const double alpha = group_alpha * child->alpha;
        if (const auto* inner = dynamic_cast<const Group*>(child)) {
            collect(*inner, alpha, leaves);
        } else if (Seen seen = describe(*child, alpha); !seen.kind.empty()) {
            leaves.push_back(std::move(seen));
        }
    }
}

void count(const DisplayObject& object, Stats& stats) {
    ++stats.objects;
    stats.listeners += object.touch_listener_count();
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const DisplayObject* child : group->children()) {
            count(*child, stats);
        }
    }
}

}  // namespace

std::vector<Seen> leaves_of(const Group& group) {
    std::vector<Seen> leaves;
    // The group's own alpha counts, but neither its visible flag nor its parents' alpha is looked
    // at.
    collect(group, group.alpha, leaves);
    return leaves;
}

Stats stats_of(const Engine& engine) {
    Stats stats{.timers = engine.timers.count(),
                .tweens = engine.tweens.count(),
                .listeners = engine.events.listener_count() + engine.keys.count() +
                             engine.frame_listener_count(),
                .bodies = engine.physics.body_count(),
                .texture_bytes = engine.textures.bytes()};
    // Counts the stage itself as an object, and adds the touch listeners to the listeners summed
    // above.
    count(engine.stage, stats);
    return stats;
}

std::ostream& operator<<(std::ostream& stream, const Stats& stats) {
    return stream << fmt::format(
               "{} objects, {} timers, {} tweens, {} listeners, {} bodies, {} texture bytes",
               stats.objects, stats.timers, stats.tweens, stats.listeners, stats.bodies,
               stats.texture_bytes);
}

}  // namespace fornelo
