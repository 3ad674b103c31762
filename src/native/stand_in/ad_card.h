#pragma once

#include "engine/display/group.h"
#include "native/stand_in/ad_plugin_stand_in.h"

namespace fornelo {

/// Covers the stage with a plain card for as long as a stand-in network shows its ad. The card
/// takes the touches and the keys, as a real ad would.
void show_ad_cards(Group& stage, AdCover& cover);

}  // namespace fornelo
