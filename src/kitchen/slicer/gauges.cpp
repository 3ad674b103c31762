/*
 * Draws the score meter, which stays and is moved by tweens, and the level ticks, which are fixed
 * when built and take themselves away.
 */
#include "kitchen/slicer/gauges.h"

#include "kitchen/slicer/rules.h"

namespace fornelo::game_slicer {
namespace {

constexpr Size meter_size{190, 42};
constexpr double bar_inset = 17;
constexpr double empty_bar_scale = 0.001;
constexpr Millis growing_time = 100;
constexpr Color flash_color = Color::from_bytes(255, 100, 100);

constexpr Size tick_size{10, 30};
constexpr double tick_pitch = tick_size.width + 5;
constexpr Millis indicator_stay_time = 1000;
constexpr Millis indicator_fade_time = 1000;

}  // namespace

// The bar hangs by its left edge, at 17 - 190 / 2 = -78 from the middle, so that scaling stretches
// it to the right alone.
ScoreMeter::ScoreMeter(Parent parent, Vec2 position)
    : Group(parent, position),
      background_(add<Image>("minigame_meter-bg.png", meter_size)),
      bar_(add<Image>({.file = "minigame_meter-bar.png",
                       .size = Size{155, 13},
                       .position = {bar_inset - meter_size.width / 2, 0},
                       .anchor = anchors::centre_left})) {
    bar_.x_scale = empty_bar_scale;
}

void ScoreMeter::show(int score, bool flash) {
    if (flash) {
        background_.tint = flash_color;
    }
    // A score of 30 out of 60 gives a scale of 0.5, and 0 gives 0.001, so the scale does not reach
    // zero. The end of the move restores white, whether it flashed or not.
    growing_ = bar_.tween({.time = growing_time,
                           .x_scale = std::max(double(score) / Score::winning, empty_bar_scale),
                           .on_complete = [this] { background_.tint = Color::white(); }});
}

LevelIndicator::LevelIndicator(Parent parent, Vec2 position, int level) : Group(parent, position) {
    constexpr int tick_count = speed_levels.size();
    for (int tick = 1; tick <= tick_count; ++tick) {
        const bool lit = tick <= level;
        // With five ticks at a pitch of 15, the places run from (1 - 3) * 15 = -30 to 30, centred
        // on the position.
        const Vec2 place{(tick - (tick_count + 1) / 2.0) * tick_pitch, 0};
        Image& image =
            add<Image>(lit ? "minigame_osd.png" : "minigame_osd_1.png", tick_size, place);
        image.alpha = lit ? 1 : 0.5;
    }
    // The first step changes nothing; it is the wait before the fade.
    tween_steps({{.time = indicator_stay_time},
                 {.time = indicator_fade_time, .alpha = 0, .on_complete = [this] { remove(); }}});
}

}  // namespace fornelo::game_slicer
