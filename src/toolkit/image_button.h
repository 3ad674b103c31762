#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace fornelo {

/// Shows its pressed face while a finger that began on it stays over it, and acts when that finger
/// is lifted inside it.
class ImageButton : public Group {
public:
    enum class Phase { press, release };

    struct Options {
        std::string defaultSrc;
        std::optional<std::string> overSrc;
        Size size;
        std::optional<Size> over_size;  ///< When it is not `size`.
        Vec2 position;
        Callback onRelease;
        Callback onPress;

        /// Takes the place of `onPress` and `onRelease`.
        std::function<void(const std::string& id, Phase phase)> onEvent;
        std::string id;

        /// False makes it stop listening after one `onRelease`.
        bool multiClick = true;
    };

    ImageButton(Parent parent, Options options);

    /// Performs the button's action without a touch.
    void onRelease() const;

private:
    bool touch(const TouchEvent& event);
    void press();
    void release();
    void show_pressed(bool pressed);

    Options options_;
    Image& normal_face_;
    Image* over_face_ = nullptr;
    Task listener_;
};

}  // namespace fornelo
