/*
 * Changes scenes in steps. go_to only notes the request, update begins it once no fade is running,
 * and finish, called at once or when the fade completes, removes the old scene.
 */
#include "engine/scenes.h"

#include "engine/engine.h"

namespace fornelo {

void Scenes::define(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

void Scenes::go_to(const std::string& name, Millis fade_time) {
    if (!factories_.contains(name)) {
        // Thrown to the caller, so begin finds a factory for each name it is given.
        throw std::invalid_argument("no scene is named " + name);
    }
    pending_ = {name, fade_time};
}

void Scenes::update() {
    if (pending_ && !fade_.active()) {
        // Emptied before begin runs, so a go_to made by a scene's callback is kept for a later
        // update.
        const Change change = *std::exchange(pending_, std::nullopt);
        layer_.engine().errors.guard("scene change", [&] { begin(change); });
    }
}

void Scenes::begin(const Change& change) {
    Errors& errors = layer_.engine().errors;
    if (current_) {
        layer_.engine().touches.cancel();
        errors.guard("scene exit", [this] { current_->exit(); });
        exited.emit(current_name_);
    }
    Scene& scene = factories_.at(change.name)(layer_);
    // On the first change leaving_ becomes null, and finish then has nothing to remove.
    leaving_ = std::exchange(current_, scene);
    current_name_ = change.name;
    errors.guard("scene will_enter", [&] { scene.will_enter(); });
    errors.guard("scene enter", [&] { scene.enter(); });

    if (change.fade_time <= 0) {
        finish();
        return;
    }
    // The old scene stays whole underneath, so the picture does not dip to black half way.
    layer_.touchable = false;
    scene.alpha = 0;
    fade_ =
        scene.tween({.time = change.fade_time, .alpha = 1, .on_complete = [this] { finish(); }});
}

void Scenes::finish() {
    layer_.touchable = true;
    if (leaving_) {
        layer_.engine().errors.guard("scene did_exit", [this] { leaving_->did_exit(); });
        leaving_.remove();
    }
}

}  // namespace fornelo
