/*
 * Opens a test panel by module name and lists the names that can be opened. The names go three
 * ways: the ad library builds its group itself, the remote configuration and the house ads have
 * columns written here, and the remaining names are looked up in network_panels. test_panel_names
 * has to list exactly what this choice accepts.
 */
#include "devtools/panels/test_panels.h"

#include "devtools/panels/library_panel.h"
#include "devtools/panels/network_panels.h"
#include "lib_ads/house_ads/lib_ads_mivora.h"
#include "services/lib_remote_config.h"

namespace fornelo {
namespace {

constexpr auto remote_config_module = "lib_remote_config";
constexpr auto library_module = "lib_ads_v2";

Column remote_config_panel(const Frame& frame, Settings& settings) {
    using Mode = RemoteConfig::Mode;
    frame.logger("LIB_REMOTE_CONFIG")("Generate test buttons");
    // Nothing else holds this object, so the row callbacks share its ownership and keep it alive
    // as long as the buttons that use it.
    const auto config = std::make_shared<RemoteConfig>(frame, settings);
    const PanelRow get_config("Get config", [config] { config->get_config(); });
    const PanelRow mode(
        [config] { return fmt::format("Mode: {}", to_string(config->mode())); },
        [config] {
            config->set_mode(config->mode() == Mode::remote ? Mode::local : Mode::remote);
        });
    return {.sections = {{get_config, mode}}, .step = 30};
}

Column house_ads_panel(const AdapterRows& rows, LibAdsMivora& provider) {
    const auto is_loaded = [&provider] { return provider.is_interstitial_loaded(); };
    return {{
        {rows.init(interstitial_params)},
        rows.interstitials(interstitial_params,
                           {rows.ready("Interstitial ready", is_loaded, "interstitial ready: ")}),
    }};
}

Column column_of(const std::string& module, const PanelContext& context) {
    // Handled before AdapterRows is made, because this module is not an ad provider.
    if (module == remote_config_module) {
        return remote_config_panel(context.frame, context.mivora_settings);
    }
    const AdapterRows rows(context, module);
    if (module == house_ads_provider) {
        return house_ads_panel(rows, *context.adapters.get_as<LibAdsMivora>(module));
    }
    // An unknown name makes at throw std::out_of_range, so callers should pass a name from
    // test_panel_names.
    return network_panels().at(module)(rows);
}

}  // namespace

std::vector<std::string> test_panel_names() {
    std::vector<std::string> names{library_module, remote_config_module,
                                   std::string(house_ads_provider)};
    for (const auto& [provider, panel] : network_panels()) {
        names.push_back(provider);
    }
    return names;
}

Group& test(const std::string& module, const PanelContext& context, Group& parent, Vec2 position) {
    // This name must be caught here, since column_of has no column for it.
    if (module == library_module) {
        return build_library_panel(context.lib_ads, parent, position);
    }
    return build_column(parent, position, column_of(module, context));
}

}  // namespace fornelo
