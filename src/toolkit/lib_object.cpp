/*
 * Keeps handles by name to objects that the display tree holds. A layer or group name counts as
 * taken only while its handle is set, so a name whose object is gone can be used again.
 */
#include "toolkit/lib_object.h"

#include "toolkit/ui_effects.h"

namespace fornelo {

ManagedObject::ManagedObject(Parent parent, const Frame& frame, std::optional<Size> container)
    : Group(parent), frame_(frame) {
    clip = container;
}

void ManagedObject::destroy_item(const std::string& key) {
    // The entry leaves the map before the object is removed, so clean-up code no longer finds it
    // in items.
    if (const auto entry = items.extract(key)) {
        // At rest before it goes, so that its own clean-up sees it unscaled.
        if (DisplayObject* item = entry.mapped().get()) {
            stop_bounce(*item);
        }
        entry.mapped().remove();
    }
}

Group& ManagedObject::add_layer(const std::string& name) {
    Handle<Group>& layer = layers[name];
    if (layer) {
        log_("ERROR - layer already exists: {}", name);
    } else {
        layer = add<Group>();
    }
    return *layer;
}

Group& ManagedObject::add_group(const std::string& name, const std::optional<std::string>& layer) {
    // Asks contains first, because operator[] would add an empty entry for an unknown name.
    const bool has_layer = layer && layers.contains(*layer) && layers[*layer];
    Handle<Group>& group = groups[name];
    if (group) {
        log_("WARNING - group already exists: {}", name);
        if (has_layer) {
            layers[*layer]->insert(*group);
            log_("WARNING - group reinserted to new parent: {}", *layer);
        }
        return *group;
    }
    if (layer && !has_layer) {
        log_("WARNING - creating groups parent layer: {}", *layer);
        add_layer(*layer);
    }
    // The layer's handle is set by now: it was found above or add_layer has just made it.
    group = (layer ? *layers[*layer] : *this).add<Group>();
    return *group;
}

void ManagedObject::retire_children() {
    // The sound is known only by its channel number and is no child, so the base class would not
    // stop it.
    if (sound_channel) {
        frame_.runtime.audio.stop(*sound_channel);
    }
    Group::retire_children();
}

}  // namespace fornelo
