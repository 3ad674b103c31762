/*
 * Keeps the pizza as a list of placed items with the dough at the front, along with their images.
 * choose_dough() has to run first, because the centre and the later dough phases are taken from
 * that first entry. Layers and landed copies are appended, while a new sauce takes over the old
 * one's entry.
 */
#include "kitchen/pizza/pizza.h"

namespace fornelo {
namespace {

void remove_images(const PlacedItem& item) {
    for (const auto& phase : item.phases) {
        phase.remove();
    }
}

}  // namespace

void Pizza::choose_dough(const ItemRecord& record) {
    clear();
    shadow_ = add_fixed_image(record, record.shadow,
                              size_of(record.shadow_image_width, record.shadow_image_height));
    Image& raw = add_fixed_image(record, record.out_image.front(), record.out_size());
    // The dough has a group of its own, so that phases added to it later stay below the layers
    // that were put on top in the meantime.
    dough_ = kitchen_.base_layer.add<Group>();
    dough_->insert(raw);
    add({&record, {raw}});
}

void Pizza::add_layer(const ItemRecord& record) {
    const auto is_sauce = [](const PlacedItem& item) { return item.record->is_sauce(); };
    PlacedItem layer{&record,
                     {add_fixed_image(record, record.out_image.front(), record.out_size())}};
    const auto old_sauce = std::ranges::find_if(placed_items_, is_sauce);
    if (record.is_sauce() && old_sauce != placed_items_.end()) {
        // The new image already lies on top, but the entry keeps its index: in dough, sauce,
        // cheese the new sauce is still number 1.
        remove_images(*old_sauce);
        *old_sauce = std::move(layer);
    } else {
        add(std::move(layer));
    }
}

void Pizza::clear() {
    std::ranges::for_each(placed_items_, remove_images);
    placed_items_.clear();
    shadow_.remove();
    dough_.remove();
}

void Pizza::add_dough_phases() {
    const ItemRecord& record = chosen_dough();
    auto& phases = placed_items_.front().phases;
    // Starts from the phases already there, so a second call adds nothing. With four files and the
    // raw image placed, it adds files 1, 2 and 3.
    while (phases.size() < record.out_image.size()) {
        auto& image =
            dough_->add<Image>(record.out_image[phases.size()], record.out_size(), centre());
        image.alpha = 0;
        phases.emplace_back(image);
    }
}

Vec2 Pizza::position_of(const ItemRecord& record) const {
    return kitchen_.on_table({record.out_image_x, record.out_image_y});
}

Image& Pizza::add_fixed_image(const ItemRecord& record, const std::string& file, Size size) {
    auto& image = kitchen_.base_layer.add<Image>(file, size, position_of(record));
    image.alpha = record.alpha.value_or(1);
    return image;
}

}  // namespace fornelo
