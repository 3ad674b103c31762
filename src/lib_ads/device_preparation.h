#pragma once

#include "lib_ads/mediation.h"

namespace fornelo {

/// Lets the app's sound mix with other audio where a network needs that, or when forced.
void audio_fix(Mediation& ads, bool force = false);

/// Loads the advertising id, or makes one. An id of an older version of the app is dropped once.
void prepare_advertising_id(Mediation& ads);

/// Starts the ad-quality SDK where the build has it, and goes on once that has answered, however
/// long it takes, unless the owner has ended.
void init_ad_quality(Mediation& ads, const Owner& owner, Callback continuation);

}  // namespace fornelo
