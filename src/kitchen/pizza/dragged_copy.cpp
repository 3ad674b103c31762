#include "kitchen/pizza/dragged_copy.h"

#include <cmath>

namespace fornelo {
namespace {

constexpr double dragged_alpha = 0.6;

Vec2 anchor_of(ReferencePoint point) {
    switch (point) {
        case ReferencePoint::top_left:
            return anchors::top_left;
        case ReferencePoint::bottom_left:
            return anchors::bottom_left;
        case ReferencePoint::bottom_right:
            return anchors::bottom_right;
        case ReferencePoint::bottom_center:
            return anchors::bottom_centre;
        case ReferencePoint::center:
            break;
    }
    return anchors::centre;
}

/// A centred image stands on the finger, so that the finger does not hide it.
Vec2 drag_lift(const ItemRecord& record) {
    const bool centred = record.reference_point == ReferencePoint::center;
    return {0, centred ? -record.out_image_height / 2.0 : 0};
}

double draw_rotation(const ItemRecord& record, Random& random) {
    if (!record.random_rotate) {
        return 0;
    }
    // The star wands stand square to the table.
    return record.name == "toy8" ? 90 * random.between(1, 4) : random.between(0, 360);
}

/// A whole number of tenths.
double draw_landing_scale(const ItemRecord& record, Random& random) {
    const auto least = static_cast<int>(std::lround(record.min_random_scale.value_or(1) * 10));
    return random.between(least, 10) / 10.0;
}

void scale_pop(Image& image, double scale) {
    image.tween({.time = 30, .x_scale = std::copysign(scale, image.x_scale), .y_scale = scale});
}

void shake_entry(Image& image) {
    std::vector<Tween> moves;
    for (const double distance : {-0.5, 1.0, -0.5, 0.5, -1.0, 0.5}) {
        moves.push_back({.time = 40, .dx = distance, .dy = distance});
    }
    image.tween_steps(std::move(moves));
}

}  // namespace

DraggedCopy::DraggedCopy(const Kitchen& kitchen, const ItemRecord& record, Vec2 finger)
    : record_(record),
      layer_(record.is_toy() ? kitchen.toys_layer : kitchen.toppings_layer),
      random_(kitchen.frame.runtime.random),
      rotation_(draw_rotation(record, random_)),
      position_(finger + drag_lift(record)) {
    const int last_variant = static_cast<int>(record.out_image.size()) - 1;
    const int variant = record.random_image == true ? random_.between(0, last_variant) : 0;
    create_entry(Side::back, variant).alpha = dragged_alpha;
    if (!record.out_image_front.empty()) {
        front_ = PlacedItem{&record};
        create_entry(Side::front, 0).alpha = dragged_alpha;
    }
}

void DraggedCopy::follow(Vec2 finger) {
    position_ = finger + drag_lift(record_);
    back_.image().set_position(position_);
    if (front_) {
        front_->image().set_position(position_);
    }
}

void DraggedCopy::land_on(Pizza& pizza) {
    settle();
    if (record_.random_image == false) {
        add_hidden_phases();
    }
    pizza.add(back_);
    if (front_) {
        pizza.add(*front_);
    }
}

// Behind a front image the back one stays see-through until it is baked, like the white of an egg.
void DraggedCopy::settle() {
    (front_ ? *front_ : back_).image().alpha = 1;
    if (record_.scale && front_) {
        shake_entry(front_->image());
        scale_pop(back_.image(), 1);
    } else if (record_.scale) {
        scale_pop(back_.image(), draw_landing_scale(record_, random_));
    }
}

void DraggedCopy::add_hidden_phases() {
    for (std::size_t phase = 1; phase < record_.out_image.size(); ++phase) {
        Image& back = create_entry(Side::back, phase);
        back.alpha = 0;
        if (front_) {
            create_entry(Side::front, phase).alpha = 0;
            scale_pop(back, 1);
        }
    }
}

Image& DraggedCopy::create_entry(Side side, std::size_t phase) {
    const bool is_back = side == Side::back;
    auto& image =
        layer_.add<Image>({.file = (is_back ? record_.out_image : record_.out_image_front)[phase],
                           .size = is_back ? record_.out_size() : record_.front_size(),
                           .position = position_,
                           .anchor = anchor_of(record_.reference_point)});
    image.rotation = rotation_;
    image.set_scale(is_back ? record_.scale.value_or(1) : 1);
    image.x_scale *= record_.flip ? -1 : 1;
    (is_back ? back_ : *front_).phases.emplace_back(image);
    return image;
}

}  // namespace fornelo
