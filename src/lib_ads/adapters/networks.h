/*
 * Declares the factories of the networks' adapters and the function that hands them all to the
 * registry. The factories share one signature, which lets a single helper wrap each of them in a
 * maker. They return the base type, so the adapter classes themselves can stay private to their
 * source files. A new network needs a factory declared here and a line in `supply_networks`.
 */
#pragma once

#include "lib_ads/adapter_registry.h"
#include "lib_ads/adapters/plugin_adapter.h"

namespace fornelo {

/// Tells the registry how each network's adapter is made.
void supply_networks(AdapterRegistry& registry, const AdapterContext& context);

// One file a network.
std::unique_ptr<PluginAdapter> new_lib_ads_adcolony(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_admob(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_applovin(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_appodeal(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_avocarrot(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_chartboost(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_fyber(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_huawei(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_inmobi(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_ironsource(const AdapterContext& context);
// From this one to the last, the factories return a new adapter that the caller owns. Construction
// already loads the plugin, where the build wants it, but the network is not started until the
// adapter's `init`.
std::unique_ptr<PluginAdapter> new_lib_ads_kidoz(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_mintegral(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_mobvista(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_mytarget(const AdapterContext& context);
// This one and smaato have no class of their own; both return a `SingleIdAdapter` with their own
// table.
std::unique_ptr<PluginAdapter> new_lib_ads_onemobile(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_smaato(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_startapp(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_superawesome(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_unityads(const AdapterContext& context);
std::unique_ptr<PluginAdapter> new_lib_ads_vungle(const AdapterContext& context);

}  // namespace fornelo
