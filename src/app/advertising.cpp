/*
 * Builds the ad library: the initializer list makes the parts in their order of declaration, then
 * the body fills the registry with the networks and the house ads. The library finds its adapters
 * through a lookup by key that goes to the simulation or to the registry, a choice made once,
 * here. The lookup keeps `this`, so the object must not move.
 */
#include "app/advertising.h"

#include "lib_ads/adapters/networks.h"
#include "lib_ads/house_ads/lib_ads_mivora.h"

namespace fornelo {

Advertising::Advertising(Frame& frame, Group& stage, ParentalGate& parental_gate,
                         Services& services)
    : lib_ads_utils(frame),
      lib_mivora_win(frame.runtime.events),
      simulated_ads(frame, lib_ads_utils, stage, adapters),
      display(frame, stage),
      lib_ads(frame, lib_ads_utils, services.lib_cmp(), display,
              [this, simulated = is_simulated_mode(frame.mivora_settings)](const std::string& key) {
                  return simulated ? simulated_ads.get_lib_ads_simulated_plugin(key)
                                   : adapters.get(key);
              }) {
    // Passed as a function, so that handing it over does not yet make the service.
    const auto lib_singular = [&services]() -> LibSingular& { return services.lib_singular(); };
    supply_networks(adapters, {.frame = frame,
                               .utils = lib_ads_utils,
                               .lib_cmp = services.lib_cmp(),
                               .lib_singular = lib_singular,
                               .stage = stage,
                               .lib_mivora_win = lib_mivora_win});
    supply_house_ads(adapters, frame, lib_ads_utils, stage, parental_gate);
}

}  // namespace fornelo
