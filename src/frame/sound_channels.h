#pragma once

#include <array>

// The channels that sounds are played on by number; every other sound takes a free one, which is
// never one of these. A module stops what plays on its channel before it plays there again.
namespace fornelo::sound_channels {

/// The music's, for pausing it: `runtime.audio.pause(sound_channels::bgMusic)`.
inline constexpr int bgMusic = 1;

/// Channels 1 to this one are never handed out free.
inline constexpr int reserved = 10;

inline constexpr int puzzle = 16;
inline constexpr int slicer_applause = 17;

/// The slicer's sword and the kitchen's magic burst share one: each cuts the other short.
inline constexpr int slicer_sword = 18;
inline constexpr int magic_burst = slicer_sword;

inline constexpr int slicer_cut = 19;

/// Above the reserved ones, and never handed out free either.
inline constexpr std::array fixed{puzzle, slicer_applause, slicer_sword, slicer_cut};

}  // namespace fornelo::sound_channels
