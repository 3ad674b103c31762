/*
 * Supplies what a cut, a knocked toy and a win set off: particle settings, falling confetti and a
 * shake. The settings for crumbs are the base that stars and candies copy and then change, so an
 * edit there can reach all three cut effects, while the confetti has settings of its own. The
 * shaker remembers its target's first position and goes back to it before a new shake begins or
 * when a running one is stopped.
 */
#include "kitchen/slicer/effects.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace fornelo::game_slicer {
namespace {

constexpr WindField winds[] = {
    {.position = {-40, 100}, .rotation = 90, .strength = 2, .radius = 60},
    {.position = {360, 180}, .rotation = 270, .strength = 2, .radius = 60},
    {.position = {-40, 260}, .rotation = 90, .strength = 2, .radius = 60},
    {.position = {360, 340}, .rotation = 270, .strength = 2, .radius = 60},
};

// The steps are relative and sum to zero: the object stands at -3, 3, 0, 3, -3 and 0 from its
// home, so a shake that runs to its end needs no reset.
constexpr double shake_steps[] = {-3, 6, -3, 3, -6, 3};
constexpr Millis shake_step_time = 50;

// Numbers start at 1, so a count of 3 gives crumbs_1.png to crumbs_3.png. The pattern's argument
// is int& because number is passed to the formatter as an lvalue.
std::vector<std::string> numbered(fmt::format_string<int&> pattern, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) {
        names.push_back(fmt::format(pattern, number));
    }
    return names;
}

ParticleType crumbs() {
    return {.name = "Crumbs",
            .images = numbered("crumbs_{}.png", 3),
            .size = {8, 8},
            .velocityStart = 100,
            .velocityVariation = 100,
            .weight = 0.5,
            .directionVariation = 270,
            .rotationVariation = 360,
            .rotationChange = 45,
            .followsEmitterRotation = true,
            .scaleStart = 0.2,
            .scaleVariation = 0.5,
            .scaleInSpeed = 0.25,
            .fadeInSpeed = 1,
            .fadeOutSpeed = -1,
            .fadeOutDelay = 600,
            .lifeTime = 1000};
}

ParticleType stars() {
    ParticleType type = crumbs();
    type.name = "Stars";
    type.images = numbered("minigame_extra_2-{}_thn.png", 5);
    type.size = {15, 14};
    type.weight = 0.4;
    type.scaleStart = 0.25;
    return type;
}

ParticleType candies() {
    ParticleType type = crumbs();
    type.name = "Candies";
    type.images = numbered("candy_2-{}.png", 6);
    type.size = {15, 13};
    type.velocityVariation = 25;
    type.rotationVariation = 180;
    type.scaleStart = 0.5;
    type.fadeInSpeed = 2;
    type.fadeOutSpeed = -0.2;
    type.fadeOutDelay = 1200;
    type.lifeTime = 1500;
    return type;
}

ParticleType confettes() {
    return {.name = "Confettes",
            .images = numbered("confetti{}.png", 18),
            .size = {32, 32},
            .velocityStart = 55,
            .velocityVariation = 5,
            .velocityChange = 0.05,
            .weight = 0.01,
            .directionVariation = 90,
            .rotationVariation = 45,
            .rotationChange = 40,
            .scaleVariation = 0.5,
            .fadeInSpeed = 2,
            .fadeOutSpeed = -1,
            .fadeOutDelay = 10000,
            .emissionShape = EmissionShape::line,
            .emissionRadius = 240,
            .lifeTime = 12000};
}

}  // namespace

Emitter::Options cut_emitter(CutEffect effect) {
    switch (effect) {
        case CutEffect::stars:
            return {.name = "SEStars", .type = stars(), .emission = {30, 300}};
        case CutEffect::candy:
            return {.name = "SECandy", .type = candies(), .emission = {60, 80}};
        case CutEffect::crumbs:
            break;
    }
    return {.name = "SECrumbs", .type = crumbs(), .emission = {100, 50}};
}

void show_confetti(Group& layer, double top) {
    auto& emitter = layer.add<Emitter>({.name = "ConfettEmmiter",
                                        .type = confettes(),
                                        .emission = {24, 3000},
                                        .position = {Screen::centre.x, top},
                                        .rotation = 180});
    emitter.start();
    for (const WindField& wind : winds) {
        layer.engine().particles.add_wind(emitter, wind);
    }
}

// A shake may come while the last one still runs; without the stop, its relative steps would start
// from a shifted place and end there.
void Shaker::shake() {
    stop();
    std::vector<Tween> steps;
    for (const double offset : shake_steps) {
        steps.push_back({.time = shake_step_time, .dx = offset, .dy = offset});
    }
    // The target is not owned and may be gone by now.
    if (target_) {
        shake_ = target_->tween_steps(std::move(steps));
    }
}

// Moves the target only while a shake is active, so that an idle stop leaves alone a position set
// elsewhere.
void Shaker::stop() {
    if (shake_.active()) {
        shake_.cancel();
        target_->set_position(home_);
    }
}

}  // namespace fornelo::game_slicer
