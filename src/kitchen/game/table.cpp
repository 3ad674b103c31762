#include "kitchen/game/table.h"

namespace fornelo {

Table::Table(const Kitchen& kitchen)
    : kitchen_(kitchen),
      kitchen_background_(
          kitchen.tableGroup.add<Image>("scene-1_bg.png", Size{515, 1007}, Screen::centre)) {}

void Table::remove_kitchen_background(double scale, Millis fade_time) {
    kitchen_background_->set_scale(scale);
    kitchen_background_->tween(
        {.time = fade_time, .alpha = 0, .on_complete = [this] { kitchen_background_.remove(); }});
}

void Table::serve(const ItemRecord& dough, Millis fade_time) {
    auto& serving = kitchen_.tableGroup.add<Group>();
    lay(serving, dough);
    serving.alpha = 0;
    serving.tween({.time = fade_time, .alpha = 1});
}

void Table::show_eat_background(const ItemRecord& dough) {
    lay(kitchen_.eat_background, dough);
}

void Table::lay(Group& group, const ItemRecord& dough) {
    group.add<Image>("scene-3_bg.png", Size{700, 713}, Screen::centre);
    group.add<Image>(dough.plate_image, size_of(dough.plate_image_width, dough.plate_image_height),
                     kitchen_.on_table({dough.plate_out_image_x, dough.plate_out_image_y}));
}

}  // namespace fornelo
