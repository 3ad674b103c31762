/*
 * Fills the registry with one maker for each network, under the key by which the network is asked
 * for. No adapter is built here: each maker holds a factory function and calls it when the
 * registry runs it.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {

void supply_networks(AdapterRegistry& registry, const AdapterContext& context) {
    const auto supply = [&](const std::string& key, auto make) {
        // The maker holds its own copy of the context, so the caller's may go away. The copy still
        // refers to the same app objects, which must outlive the registry's use of it.
        registry.supply(key, [make, context] { return make(context); });
    };
    // One network a line, so that adding one moves no other.
    supply("adcolony", new_lib_ads_adcolony);
    supply("admob", new_lib_ads_admob);
    supply("applovin", new_lib_ads_applovin);
    supply("appodeal", new_lib_ads_appodeal);
    supply("avocarrot", new_lib_ads_avocarrot);
    supply("chartboost", new_lib_ads_chartboost);
    supply("fyber", new_lib_ads_fyber);
    supply("huawei", new_lib_ads_huawei);
    supply("inmobi", new_lib_ads_inmobi);
    supply("ironsource", new_lib_ads_ironsource);
    // From here on the keys equal the `provider` names in the networks' tables.
    supply("kidoz", new_lib_ads_kidoz);
    supply("mintegral", new_lib_ads_mintegral);
    supply("mobvista", new_lib_ads_mobvista);
    supply("mytarget", new_lib_ads_mytarget);
    supply("onemobile", new_lib_ads_onemobile);
    supply("smaato", new_lib_ads_smaato);
    supply("startapp", new_lib_ads_startapp);
    supply("superawesome", new_lib_ads_superawesome);
    supply("unityads", new_lib_ads_unityads);
    supply("vungle", new_lib_ads_vungle);
}

}  // namespace fornelo
