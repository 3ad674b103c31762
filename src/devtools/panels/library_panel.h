#pragma once

#include "engine/display/group.h"
#include "lib_ads/lib_ads_v2.h"

namespace fornelo {

/// Buttons that drive the ad library through its real waterfalls, pacing and adapters.
Group& build_library_panel(LibAdsV2& lib_ads, Group& parent, Vec2 position);

}  // namespace fornelo
