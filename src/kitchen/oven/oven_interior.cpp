#include "kitchen/oven/oven_interior.h"

#include "engine/engine.h"
#include "kitchen/oven/vapours.h"

namespace fornelo {
namespace {

constexpr double fire_row = 70;
constexpr int fire_frame_count = 3;
constexpr Size heat_filter_size{360, 570};
constexpr double strong_heat = 0.8;
constexpr double weak_heat = 0.2;
constexpr Millis flicker_delay = 100;

/// Each flickering picture keeps its running fade under this name.
const std::string flicker = "flicker";

const std::string oven_walls_file = "scene-2_bg.png";
const std::vector<std::string> heat_filter_files{"scene-2_filter-1.png", "scene-2_filter-2.png"};

/// The old devices have one steady fire and no heat.
int fire_frames_on(const Layout& layout) {
    return layout.is_old_apple ? 1 : fire_frame_count;
}

std::string fire_frame_file(int number) {
    return fmt::format("scene-2_fire-{}.png", number);
}

}  // namespace

std::vector<std::string> OvenInterior::pictures(const Layout& layout) {
    std::vector<std::string> files{oven_walls_file};
    for (int number = 1; number <= fire_frames_on(layout); ++number) {
        files.push_back(fire_frame_file(number));
    }
    if (!layout.is_old_apple) {
        files.insert(files.end(), heat_filter_files.begin(), heat_filter_files.end());
    }
    const auto smoke = oven_smoke().type.images;
    files.insert(files.end(), smoke.begin(), smoke.end());
    return files;
}

OvenInterior::OvenInterior(Parent parent, const Kitchen& kitchen)
    : Group(parent),
      heat_(kitchen.effects_layer.add<Group>()),
      smoke_(kitchen.effects_layer.add<Emitter>(oven_smoke())) {
    const Layout& layout = kitchen.layout;
    add<Image>(oven_walls_file, layout.visible.size(), Screen::centre);
    for (int number = 1; number <= fire_frames_on(layout); ++number) {
        auto& fire = add<Image>(fire_frame_file(number), Size{386, 252},
                                Vec2{Screen::centre.x, layout.calcY(fire_row)});
        fire.alpha = number == 1 ? 1 : 0;
        fire_frames_.push_back(&fire);
    }
    if (!layout.is_old_apple) {
        for (const std::string& file : heat_filter_files) {
            auto& filter = heat_->add<Image>(file, heat_filter_size, Screen::centre);
            filter.alpha = 0;
            heat_filters_.push_back(&filter);
        }
        slot(flicker) = after(flicker_delay, [this] {
            flicker_fire(0);
            flicker_heat_filters(*heat_filters_[0], *heat_filters_[1]);
        });
    }
    smoke_->start();
}

void OvenInterior::stop_oven_effects() {
    slot(flicker).cancel();
    for (std::vector<Image*>* pictures : {&fire_frames_, &heat_filters_}) {
        for (Image* picture : *pictures) {
            picture->slot(flicker).cancel();
            picture->alpha = 0;
        }
    }
}

void OvenInterior::on_destroy() {
    heat_.remove();
    smoke_.remove();
}

void OvenInterior::flicker_fire(std::size_t current) {
    const std::size_t next =
        (current + engine().random.between(1, fire_frame_count - 1)) % fire_frame_count;
    Image& rising = *fire_frames_[next];
    rising.to_front();
    rising.slot(flicker) = rising.tween(
        {.time = draw_flicker_time(), .alpha = 1, .on_complete = [this, current, next] {
             fire_frames_[current]->alpha = 0;
             flicker_fire(next);
         }});
}

void OvenInterior::flicker_heat_filters(Image& rising, Image& falling) {
    const Millis time = draw_flicker_time();
    const auto turn_over = [this, &rising, &falling] { flicker_heat_filters(falling, rising); };
    falling.slot(flicker) = falling.tween({.time = time, .alpha = weak_heat});
    rising.slot(flicker) =
        rising.tween({.time = time, .alpha = strong_heat, .on_complete = turn_over});
}

Millis OvenInterior::draw_flicker_time() {
    return engine().random.between(1000, 2000);
}

}  // namespace fornelo
