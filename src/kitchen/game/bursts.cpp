/*
 * Three emitters are built once, in the kitchen's effects layer, and each later burst only starts
 * one of them at the place it is given. The functions at the top hold the settings, and the class
 * holds references to the emitters made from them. Only the magic burst has a sound, on a channel
 * reserved by name, which is why it alone is stopped through the audio port.
 */
#include "kitchen/game/bursts.h"

#include "frame/sound_channels.h"

namespace fornelo {
namespace {

Emitter::Options magic_emitter(const Sounds& sounds) {
    // The fade is delayed by 200 of a lifetime of 300, so changing one of these times means
    // checking the other: a delay beyond the lifetime would leave no fade.
    return {.name = "MagicEmmiter",
            .type = {.name = "Magic",
                     .images = {"minigame_extra_2-1_thn.png", "minigame_extra_2-2_thn.png",
                                "minigame_extra_2-3_thn.png", "minigame_extra_2-4_thn.png",
                                "minigame_extra_2-5_thn.png"},
                     .size = {15, 14},
                     .velocityStart = 75,
                     .velocityVariation = 25,
                     .directionVariation = 360,
                     .rotationVariation = 360,
                     .rotationChange = 45,
                     .followsEmitterRotation = true,
                     .scaleStart = 0.15,
                     .scaleVariation = 0.5,
                     .scaleInSpeed = 0.25,
                     .alphaStart = 0.5,
                     .alphaVariation = 0.5,
                     .fadeInSpeed = 2,
                     .fadeOutSpeed = -0.5,
                     .fadeOutDelay = 200,
                     .lifeTime = 300},
            .emission = {.rate = 70, .duration = 300},
            .sound = EmitterSound{sounds.file("game_slicer_emmiter"), sound_channels::magic_burst}};
}

Emitter::Options crumbs_emitter() {
    // Shorter and sparser than the magic burst, with a rate of 20 against 70 and a duration of 200
    // against 300. No sound is set, since the eating code plays its own beside the crumbs.
    return {.name = "EatEmmiter",
            .type = {.name = "Eat",
                     .images = {"colored_dot_1.png", "colored_dot_2.png", "colored_dot_1.png"},
                     .size = {10, 10},
                     .velocityStart = 45,
                     .velocityVariation = 10,
                     .directionVariation = 360,
                     .rotationVariation = 360,
                     .rotationChange = 45,
                     .followsEmitterRotation = true,
                     .scaleStart = 0.3,
                     .scaleVariation = 0.3,
                     .scaleInSpeed = 0.1,
                     .fadeOutSpeed = -0.2,
                     .fadeOutDelay = 150,
                     .killOutsideScreen = true,
                     .lifeTime = 250},
            .emission = {.rate = 20, .duration = 200}};
}

Emitter::Options flame_emitter() {
    // No velocity is given here, unlike in the other two, and the emission sets a rate but no
    // duration, so both are left to the emitter's defaults. The colour change takes least from the
    // first component and most from the third.
    return {.name = "FlameEmmiter",
            .type = {.name = "Flame",
                     .images = {"flame.png"},
                     .size = {32, 32},
                     .rotationVariation = 360,
                     .rotationChange = 30,
                     .scaleStart = 0.3,
                     .scaleVariation = 0.2,
                     .scaleInSpeed = 0.75,
                     .scaleMax = 2,
                     .fadeOutSpeed = -0.9,
                     .fadeOutDelay = 0.3,
                     .colorChange = {-50, -100, -125},
                     .killOutsideScreen = true,
                     .lifeTime = 500},
            .emission = {.rate = 1}};
}

}  // namespace

// The emitters are added to the layer in this order, and only references are kept, so the
// kitchen's layer must outlive this object.
Bursts::Bursts(const Kitchen& kitchen)
    : audio_(kitchen.frame.runtime.audio),
      magic_(kitchen.effects_layer.add<Emitter>(magic_emitter(kitchen.sounds))),
      crumbs_(kitchen.effects_layer.add<Emitter>(crumbs_emitter())),
      flame_(kitchen.effects_layer.add<Emitter>(flame_emitter())) {}

void Bursts::magic(Vec2 position) {
    // Ends the sound of an earlier burst on the shared channel before the next one starts, so that
    // quick touches do not run into each other.
    stop_sound();
    magic_.start_at(position);
}

void Bursts::stop_sound() {
    // Acts on the channel and not on the emitter, so particles already in flight are not touched
    // by this call.
    audio_.stop(sound_channels::magic_burst);
}

}  // namespace fornelo
