#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace fornelo {

/// A button that shows pictures, or else a rounded plate with a label. It holds the focus while it
/// is pressed and consumes its touches; inside a ScrollView, a drag on it scrolls.
class PushButton : public Group {
public:
    struct Options {
        Size size;
        Vec2 position;
        Vec2 anchor = anchors::centre;

        std::string file;
        std::string pressed_file;  ///< The same as `file` when empty.

        std::string label;
        Font font = Font::regular;
        double font_size = 12;

        /// The two are swapped while it is pressed.
        Color fill = Color::from_bytes(224, 226, 230);
        Color label_color = Color::from_bytes(40, 44, 52);

        /// The finger was lifted on the button.
        Callback onRelease;

        /// Every phase of a touch that began on the button, while it still has the focus.
        std::function<void(const TouchEvent&)> onEvent;
    };

    PushButton(Parent parent, Options options);

    const std::string& label() const { return options_.label; }
    void set_label(std::string label);

    std::optional<Box> local_bounds() const override { return anchored(options_.size); }

private:
    void add_pictures(Vec2 centre);
    void add_plate(Vec2 centre);
    bool handle(const TouchEvent& touch);
    bool hand_to_scroll_view(const TouchEvent& touch);
    void show_pressed(bool pressed);

    Options options_;
    Handle<Image> face_;
    Handle<Image> pressed_face_;
    Handle<Rect> plate_;
    Handle<Text> text_;
};

}  // namespace fornelo
