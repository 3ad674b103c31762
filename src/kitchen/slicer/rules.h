#pragma once

#include <array>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/time/timeline.h"

namespace fornelo::game_slicer {

enum class ItemGroup { pizza, extra, toy };

/// What bursts out of a cut.
enum class CutEffect { crumbs, stars, candy };

/// A kind of thing that is thrown.
struct SliceItem {
    const char* image;
    Size size;
    double density;  ///< Makes all kinds about equally heavy, so that they fly alike.
    std::optional<CutEffect> emmiter;
    int points;  ///< For each cut. Losing the item whole costs as much, unless it is a toy.
    ItemGroup group;
    /// Pictures of the item cut in two and in four, showing the cuts; else those cut from the
    /// whole.
    const char* halves = nullptr;
    const char* quarters = nullptr;

    bool dont_slice() const { return group == ItemGroup::toy; }
};

/// The pizzas come first.
inline constexpr std::array<SliceItem, 12> slice_items{{
    {"minigame_pizza_1.png",
     {70, 70},
     1,
     CutEffect::crumbs,
     1,
     ItemGroup::pizza,
     "minigame_pizza_1_halves.png",
     "minigame_pizza_1_quarters.png"},
    {"minigame_pizza_2.png",
     {70, 70},
     1,
     CutEffect::crumbs,
     1,
     ItemGroup::pizza,
     "minigame_pizza_2_halves.png",
     "minigame_pizza_2_quarters.png"},
    {"minigame_pizza_3.png",
     {70, 70},
     1,
     CutEffect::crumbs,
     1,
     ItemGroup::pizza,
     "minigame_pizza_3_halves.png",
     "minigame_pizza_3_quarters.png"},
    {"minigame_pizza_4.png",
     {70, 70},
     1,
     CutEffect::crumbs,
     1,
     ItemGroup::pizza,
     "minigame_pizza_4_halves.png",
     "minigame_pizza_4_quarters.png"},
    {"minigame_pizza_5.png",
     {70, 70},
     1,
     CutEffect::crumbs,
     1,
     ItemGroup::pizza,
     "minigame_pizza_5_halves.png",
     "minigame_pizza_5_quarters.png"},
    {"minigame_pizza_6.png",
     {70, 70},
     1,
     CutEffect::crumbs,
     1,
     ItemGroup::pizza,
     "minigame_pizza_6_halves.png",
     "minigame_pizza_6_quarters.png"},
    {"minigame_extra_1.png",
     {29, 60},
     6,
     CutEffect::candy,
     2,
     ItemGroup::extra,
     "minigame_extra_1_halves.png",
     "minigame_extra_1_quarters.png"},
    {"minigame_extra_2.png",
     {52, 50},
     2,
     CutEffect::stars,
     -2,
     ItemGroup::extra,
     "minigame_extra_2_halves.png",
     "minigame_extra_2_quarters.png"},
    {"minigame_toy_1.png", {46, 61}, 2.3, {}, -1, ItemGroup::toy},
    {"minigame_toy_2.png", {50, 50}, 2, {}, -1, ItemGroup::toy},
    {"minigame_toy_3.png", {49, 53}, 2, {}, -1, ItemGroup::toy},
    {"minigame_toy_4.png", {80, 49}, 0.8, {}, -1, ItemGroup::toy},
}};

struct SpeedLevel {
    int extra;  ///< The share of all throws, in per cent, above which no further extra comes.
    int toy;
    Millis spawn_time;
    int max_points;  ///< The next level begins above this score.
};

inline constexpr std::array<SpeedLevel, 5> speed_levels{{
    {10, 10, 1300, 10},
    {10, 20, 1100, 20},
    {15, 30, 900, 30},
    {15, 40, 700, 40},
    {25, 50, 400, 60},
}};

/// The points of one game, and the level that goes with them.
class Score {
public:
    static constexpr int winning = speed_levels.back().max_points;

    /// The score stays between 0 and `winning`.
    void add(int points);

    int points() const { return points_; }
    bool won() const { return points_ == winning; }

    /// Counted from 1.
    int level() const;
    const SpeedLevel& speed() const { return speed_levels[level() - 1]; }

private:
    int points_ = 0;
};

const SliceItem& random_pizza(Random& random);

/// Chooses the items of one game, keeping toys and extras to their shares.
class ItemChooser {
public:
    const SliceItem& next(const SpeedLevel& level, Random& random);

    /// Counts a throw of this group. False when it has had its share: a pizza is counted instead.
    bool admit(ItemGroup group, const SpeedLevel& level);

private:
    int thrown_ = 0;
    int extras_ = 0;
    int toys_ = 0;
};

struct Throw {
    Vec2 from;
    Vec2 impulse;
};

/// Upwards from one of three places, and a little towards the middle.
Throw random_throw(Random& random);

}  // namespace fornelo::game_slicer
