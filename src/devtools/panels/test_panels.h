#pragma once

#include "devtools/panels/column.h"
#include "lib_ads/adapter_registry.h"
#include "lib_ads/lib_ads_v2.h"

namespace fornelo {

/// What a test panel has found out, for a harness to show.
struct InfoEvent {
    static constexpr std::string_view name = "info_event";

    Json fields;
};

/// What the test panels drive. It outlives them.
struct PanelContext {
    Frame& frame;
    Settings& mivora_settings;  ///< The frame's own: the remote configuration panel writes into it.
    AdapterRegistry& adapters;
    LibAdsV2& lib_ads;

    /// The harness's ids to test with, by target and then by provider key. It may be null.
    Json lib_ads_settings_test;
};

/// The modules that have a test panel: the provider keys, "lib_remote_config" and "lib_ads_v2".
std::vector<std::string> test_panel_names();

/// Builds one module's column of buttons. The group belongs to the caller.
Group& test(const std::string& module, const PanelContext& context, Group& parent,
            Vec2 position = {});

}  // namespace fornelo
