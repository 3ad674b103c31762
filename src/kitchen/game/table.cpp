/*
 * Lays and removes the pictures under the pizza. The worktop goes to the back of `tableGroup`,
 * which also holds the serving group, and the cloth goes to the back of its own group, so either
 * can be laid late without covering what is already there.
 */
#include "kitchen/game/table.h"

namespace fornelo {
namespace {

const std::string cloth_file = "scene-3_bg.png";

Image& lay_cloth(Group& group) {
    auto& cloth = group.add<Image>(cloth_file, Size{700, 713}, Screen::centre);
    cloth.to_back();
    return cloth;
}

}  // namespace

Table::Table(const Kitchen& kitchen) : kitchen_(kitchen) {
    set_kitchen_background(true);
}

void Table::set_kitchen_background(bool shown) {
    // Removing first means that a second call with true leaves one worktop, not two.
    kitchen_background_.remove();
    if (shown) {
        kitchen_background_ =
            kitchen_.tableGroup.add<Image>("scene-1_bg.png", Size{515, 1007}, Screen::centre);
        kitchen_background_->to_back();
    }
}

void Table::fade_out_kitchen_background(double scale, Millis fade_time) {
    // Call this only while the worktop is shown, as the handle is used unchecked. The picture is
    // removed once the fade has ended.
    kitchen_background_->set_scale(scale);
    kitchen_background_->tween(
        {.time = fade_time, .alpha = 0, .on_complete = [this] { kitchen_background_.remove(); }});
}

void Table::serve(const ItemRecord& dough, Millis fade_time) {
    set_serving_background(true);
    lay_plate(serving_, dough);
    serving_.alpha = 0;
    serving_.tween({.time = fade_time, .alpha = 1});
}

std::vector<std::string> Table::serving_pictures(const ItemRecord& dough) {
    return {cloth_file, dough.plate_image};
}

void Table::set_serving_background(bool shown) {
    serving_background_.remove();
    if (shown) {
        serving_background_ = lay_cloth(serving_);
    }
}

// No handle is kept to this pair, so nothing here takes it away again, and another call would add
// a second pair.
void Table::show_eat_background(const ItemRecord& dough) {
    lay_cloth(kitchen_.eat_background);
    lay_plate(kitchen_.eat_background, dough);
}

Image& Table::lay_plate(Group& group, const ItemRecord& dough) {
    return group.add<Image>(dough.plate_image,
                            size_of(dough.plate_image_width, dough.plate_image_height),
                            kitchen_.on_table({dough.plate_out_image_x, dough.plate_out_image_y}));
}

}  // namespace fornelo
