#pragma once

// The channels that sounds are played on by number; every other sound takes a free one. A free
// sound may land on a fixed channel above the reserved ones, so a module stops what plays on its
// channel before it plays there again.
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

}  // namespace fornelo::sound_channels
