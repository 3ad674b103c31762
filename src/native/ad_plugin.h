#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/io/json.h"

namespace fornelo {

/// What a network's plugin reports, as an app-wide event that is named after the network.
struct PluginEvent {
    std::string name;  ///< "AdmobEvent", "IronsourceInit", ...
    std::string provider;
    std::string type;    ///< "interstitial", "rewardedVideo", "banner", ...
    std::string status;  ///< The network's own word for what has happened.
    std::optional<std::string> info;
    std::optional<std::string> ad_unit_id;
    std::optional<std::string> impressionData;  ///< JSON text.
};

/// The bridge to one ad network's SDK. Each has its own operations, so they go by name.
class AdPlugin {
public:
    virtual ~AdPlugin() = default;

    virtual bool has(std::string_view operation) const = 0;

    /// `args` is a list. Queries answer at once; all else gives null and reports by events.
    virtual Json call(std::string_view operation, const Json& args) = 0;

    /// For a plugin that reports to a listener and not to the whole app.
    std::function<void(const PluginEvent&)> listener;
};

/// The plugins that are linked into the app.
class AdPlugins {
public:
    virtual ~AdPlugins() = default;

    /// Null when the network's plugin is not there. `mediation` asks for its mediating variant.
    virtual AdPlugin* load(const std::string& provider, bool mediation) = 0;

    /// The maker's iOS module, whose operation `Fyber` takes a command and that one's arguments.
    virtual AdPlugin* ios_module() = 0;
};

}  // namespace fornelo
