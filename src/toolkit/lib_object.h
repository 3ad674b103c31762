#pragma once

#include <map>
#include <string>

#include "engine/display/group.h"
#include "frame/frame.h"

namespace fornelo {

/// A group with registers by name, on which screens are built. Its timers, tweens and listeners
/// end with it, as those of every display object do; one that replaces another is a TaskSlot.
class ManagedObject : public Group {
public:
    /// With a size it is a clipping container.
    ManagedObject(Parent parent, const Frame& frame, std::optional<Size> container = std::nullopt);

    /// Calls `on_destroy`, stops its sound and removes it with all that it holds.
    void destroy() { remove(); }

    /// Stops the bounce of the item of that key, if there is one, and removes it.
    void destroy_item(const std::string& key);

    /// A new layer above all its children. For a name that is taken, the layer that has it.
    Group& add_layer(const std::string& name);

    /// The group of that name. A new one is made inside the layer, which is made if need be, or
    /// else inside this object; one that exists moves to the layer, if that exists.
    Group& add_group(const std::string& name,
                     const std::optional<std::string>& layer = std::nullopt);

    /// Without a name, the main tween and the main timer.
    void cancel_transition(const std::string& name = "transition") { slot(name).cancel(); }
    void cancel_timer(const std::string& name = "timer") { slot(name).cancel(); }

    /// The main tween, which is also that of a bounce named "transition", and the main timer.
    TaskSlot& transition = slot("transition");
    TaskSlot& timer = slot("timer");

    std::map<std::string, Handle<DisplayObject>> items;
    std::map<std::string, Handle<Group>> groups;
    std::map<std::string, Handle<Group>> layers;

    /// A sound that plays on its behalf.
    std::optional<int> sound_channel;

protected:
    const Frame& frame() const { return frame_; }

private:
    void retire_children() override;

    const Frame& frame_;
    Logger log_ = frame_.logger("OBJECT");
};

}  // namespace fornelo
