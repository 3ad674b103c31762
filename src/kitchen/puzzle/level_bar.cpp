/*
 * Shows one button per level, made of two image buttons in the same place of which one is visible.
 * A release switches the selection and then passes the level's grid to the callback. The
 * constructor selects the first level without calling back, so the owner has to start that level
 * itself.
 */
#include "kitchen/puzzle/level_bar.h"

#include <fmt/format.h>

namespace fornelo::puzzle {
namespace {

// At the bar's natural width.
constexpr double natural_width = 266;
constexpr Size button_size{82, 46};
// This gives (266 - 82) / 2 = 92, so buttons centred at -92, 0 and 92 span -133 to 133.
constexpr double button_pitch = (natural_width - button_size.width) / 2;

// The last digit in the names of a button's pictures.
constexpr int normal_face = 1;
constexpr int pressed_face = 3;
constexpr int selected_face = 4;

std::string image_of(std::size_t level, int face) {
    return fmt::format("minigame_button_{}{}.png", level + 1, face);
}

}  // namespace

LevelBar::LevelBar(Parent parent, Vec2 position, double width, std::function<void(Grid)> on_choice)
    : Group(parent, position), on_choice_(std::move(on_choice)) {
    set_scale(width / natural_width);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        buttons_.push_back({add_face(level, normal_face), add_face(level, selected_face)});
    }
    selectLevelButton(0);
}

ImageButton& LevelBar::add_face(std::size_t level, int face) {
    // The 1.0 makes the subtraction a floating-point one; in unsigned arithmetic level 0 would
    // wrap round instead of giving -1.
    return add<ImageButton>({.defaultSrc = image_of(level, face),
                             .overSrc = image_of(level, pressed_face),
                             .size = button_size,
                             .position = {(level - 1.0) * button_pitch, button_size.height / 2},
                             .onRelease = [this, level] {
                                 selectLevelButton(level);
                                 on_choice_(levels[level]);
                             }});
}

void LevelBar::selectLevelButton(std::size_t level) {
    for (std::size_t each = 0; each < buttons_.size(); ++each) {
        buttons_[each].normal.visible = each != level;
        buttons_[each].selected.visible = each == level;
    }
}

}  // namespace fornelo::puzzle
