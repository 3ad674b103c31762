/*
 * Holds the arithmetic of the game: score and level, the choice of items within their shares, and
 * the random throws.
 */
#include "kitchen/slicer/rules.h"

#include <algorithm>

#include "engine/screen.h"

namespace fornelo::game_slicer {
namespace {

constexpr int pizza_count = std::ranges::count(slice_items, ItemGroup::pizza, &SliceItem::group);
constexpr Vec2 throw_places[] = {{50, 440}, {160, 440}, {270, 440}};

}  // namespace

void Score::add(int points) {
    points_ = std::clamp(points_ + points, 0, winning);
}

// Counts the limits passed: 10 points are level 1, 11 are level 2. The last limit is the winning
// score, which the clamp keeps from being passed, so the level stops at 5.
int Score::level() const {
    const auto is_passed = [this](const SpeedLevel& level) { return points_ > level.max_points; };
    return 1 + static_cast<int>(std::ranges::count_if(speed_levels, is_passed));
}

const SliceItem& random_pizza(Random& random) {
    return slice_items[random.between(0, pizza_count - 1)];
}

const SliceItem& ItemChooser::next(const SpeedLevel& level, Random& random) {
    const SliceItem& drawn = random.pick(slice_items);
    return admit(drawn.group, level) ? drawn : random_pizza(random);
}

// The share is checked against the throws before this one, so even the first may be an extra or a
// toy. With a limit of 10, a second extra must wait until 10 throws have gone: after 9, 100 > 90
// still refuses it.
bool ItemChooser::admit(ItemGroup group, const SpeedLevel& level) {
    const int thrown_before = thrown_++;
    if (group == ItemGroup::pizza) {
        return true;
    }
    int& count = group == ItemGroup::toy ? toys_ : extras_;
    const int limit = group == ItemGroup::toy ? level.toy : level.extra;
    if (count * 100 > limit * thrown_before) {
        return false;
    }
    ++count;
    return true;
}

Throw random_throw(Random& random) {
    const Vec2 from = random.pick(throw_places);
    const double sideways = random.between(2, 10);
    const double upwards = random.between(50, 70);
    // Y grows downwards, hence the minus; a start at the middle itself would go left.
    return {from, {from.x < Screen::centre.x ? sideways : -sideways, -upwards}};
}

}  // namespace fornelo::game_slicer
