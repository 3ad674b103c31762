#pragma once

#include "toolkit/ads.h"
#include "toolkit/lib_ui.h"
#include "toolkit/parental_gate.h"

namespace fornelo {

/// What the game's screens share beyond the Frame. It outlives them all.
struct Toolkit {
    const Frame& frame;
    LibUi& lib_ui;
    ParentalGate& parental_gate;
    Ads& lib_ads;
};

}  // namespace fornelo
