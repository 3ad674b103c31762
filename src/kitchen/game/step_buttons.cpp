/*
 * Places the corner buttons in two groups, one for cooking and one for the laid table, and
 * switches between them by making a whole group visible or invisible. The cross-promotion icon is
 * switched by an event instead, and its group moves beside the button that leads out. The
 * constructor works out the positions once, and `update_buttons` reads them at each change of
 * step.
 */
#include "kitchen/game/step_buttons.h"

#include "crosspromo/show_crosspromo_icon.h"
#include "kitchen/game/buttons.h"

namespace fornelo {
namespace {

constexpr double bottom_row = 445;
constexpr double top_row = 90;
constexpr Vec2 icon_distance{60, 0};
constexpr double icon_scale = 1.35;

}  // namespace

StepButtons::StepButtons(const Kitchen& kitchen, LibCrosspromoIcon& lib_crosspromo_icon,
                         const Actions& actions)
    : kitchen_(kitchen) {
    const Layout& layout = kitchen.layout;
    const double left = layout.visible.left + button_margin;
    const double right = layout.visible.right - button_margin;
    // Without a banner `navigator_offset` is 50 smaller: with a safe offset of 0, `calcY` gets 90
    // - 50 = 40, and the top row moves up.
    const double top = layout.calcY(top_row + kitchen.navigator_offset);
    const double bottom = layout.calcYBottom(bottom_row) - kitchen.safe_offset;
    home_position_ = {left, bottom};
    finish_position_ = {right, top};

    cooking_buttons_.add<ImageButton>({.defaultSrc = "button_home.png",
                                       .overSrc = "button_home_active.png",
                                       .size = {63, 55},
                                       .position = home_position_,
                                       .onRelease = actions.home});
    add_button(cooking_buttons_, "button_next", {50, 50}, {right, bottom}, actions.next);

    add_button(table_buttons_, "button_pizza-slicer", {65, 56}, {right, bottom}, actions.slicer);
    if (kitchen.frame.mivora_settings.targetPlatform != "windows") {
        add_button(table_buttons_, "button_minigame", {55, 50}, {left, top}, actions.puzzle);
    }
    add_button(table_buttons_, "button_home", {55, 50}, finish_position_, actions.finish);

    if (!kitchen.frame.mivora_settings.show_crosspromo_icon.is_false()) {
        lib_crosspromo_icon.new_crosspromo_button(crosspromo_place_, icon_scale);
    }
    update_buttons(Step::dough);
}

void StepButtons::update_buttons(Step step) {
    const bool at_table = step == Step::eating;
    cooking_buttons_.visible = !at_table;
    table_buttons_.visible = at_table;
    // The icon stands 60 to the inner side of its neighbour: left of the finish button, right of
    // the home button.
    crosspromo_place_.set_position(at_table ? finish_position_ - icon_distance
                                            : home_position_ + icon_distance);
    show_crosspromo_icon(true);
}

void StepButtons::hide_step_buttons() {
    cooking_buttons_.visible = false;
    table_buttons_.visible = false;
    show_crosspromo_icon(false);
}

void StepButtons::show_crosspromo_icon(bool mode) {
    kitchen_.frame.runtime.events.dispatch(ShowCrosspromoIcon{.mode = mode});
}

// The group's own flag isn't enough: `GameScene::lay_table` hides the whole layer while the eating
// part loads, and the back key must find no button then.
bool StepButtons::is_shown(const Group& buttons) const {
    return buttons.visible && kitchen_.interface_layer.visible;
}

}  // namespace fornelo
