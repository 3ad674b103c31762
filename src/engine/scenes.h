#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/display/group.h"

namespace fornelo {

/// A screenful of the game, made anew for each visit. Its constructor is its create event and
/// `on_destroy` its destroy event.
class Scene : public Group {
public:
    using Group::Group;

    /// As the cross-fade to this scene begins, after the `exit` of the scene before.
    virtual void will_enter() {}
    virtual void enter() {}

    /// As the cross-fade away from it begins, and when that is over. Then it is removed.
    virtual void exit() {}
    virtual void did_exit() {}

    /// False for a scene that has no back action of its own.
    virtual bool onBackButtonPressed() { return false; }
};

/// Shows one scene at a time. No scene takes touches during a cross-fade.
class Scenes {
public:
    /// Adds the scene to the given group.
    using Factory = std::function<Scene&(Group& parent)>;

    explicit Scenes(Group& layer) : layer_(layer) {}

    void define(const std::string& name, Factory factory);

    /// Cross-fades in the next frame, or after a fade that is under way. A second change replaces
    /// one that is still waiting.
    void go_to(const std::string& name, Millis fade_time);

    /// Null, and an empty name, before the first scene.
    Scene* current() const { return current_.get(); }
    const std::string& current_name() const { return current_name_; }

    void update();

    /// Told the name of a scene right after its `exit`.
    Signal<const std::string&> exited;

private:
    struct Change {
        std::string name;
        Millis fade_time;
    };

    void begin(const Change& change);
    void finish();

    Group& layer_;
    std::map<std::string, Factory> factories_;
    std::optional<Change> pending_;
    Handle<Scene> current_;
    Handle<Scene> leaving_;
    std::string current_name_;
    Task fade_;
};

}  // namespace fornelo
