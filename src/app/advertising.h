#pragma once

#include "app/services.h"
#include "lib_ads/adapters/lib_mivora_win.h"
#include "lib_ads/simulated/simulated_ads.h"
#include "lib_ads/stage_ad_display.h"

namespace fornelo {

/// The ad library with all that stands behind it: the networks, the house ads and the simulation.
struct Advertising {
    Advertising(Frame& frame, Group& stage, ParentalGate& parental_gate, Services& services);

    LibAdsUtils lib_ads_utils;
    LibMivoraWin lib_mivora_win;
    AdapterRegistry adapters;
    SimulatedAds simulated_ads;
    StageAdDisplay display;
    LibAdsV2 lib_ads;
};

}  // namespace fornelo
