#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace fornelo {

/// A switch of two pictures. It flips as soon as a touch begins, and lets the touch go on.
class Toggle : public Group {
public:
    struct Options {
        std::string on;
        std::string off;
        std::optional<Size> size;
        Vec2 position;
        bool state = true;
        std::function<void(Toggle&)> callback;  ///< After every flip.
    };

    Toggle(Parent parent, const Options& options);

    bool state() const { return on_face_.visible; }

private:
    void show(bool state);

    Image& on_face_;
    Image& off_face_;
};

}  // namespace fornelo
