#include "lib_ads/adapters/networks.h"

namespace fornelo {

void supply_networks(AdapterRegistry& registry, const AdapterContext& context) {
    const std::map<std::string, decltype(&new_lib_ads_admob)> networks{
        {"adcolony", new_lib_ads_adcolony},   {"admob", new_lib_ads_admob},
        {"applovin", new_lib_ads_applovin},   {"appodeal", new_lib_ads_appodeal},
        {"avocarrot", new_lib_ads_avocarrot}, {"chartboost", new_lib_ads_chartboost},
        {"fyber", new_lib_ads_fyber},         {"huawei", new_lib_ads_huawei},
        {"inmobi", new_lib_ads_inmobi},       {"ironsource", new_lib_ads_ironsource},
        {"kidoz", new_lib_ads_kidoz},         {"mintegral", new_lib_ads_mintegral},
        {"mobvista", new_lib_ads_mobvista},   {"mytarget", new_lib_ads_mytarget},
        {"onemobile", new_lib_ads_onemobile}, {"smaato", new_lib_ads_smaato},
        {"startapp", new_lib_ads_startapp},   {"superawesome", new_lib_ads_superawesome},
        {"unityads", new_lib_ads_unityads},   {"vungle", new_lib_ads_vungle},
    };
    for (const auto& [key, make] : networks) {
        registry.supply(key, [make = make, context] { return make(context); });
    }
}

}  // namespace fornelo
