#pragma once

#include <map>
#include <memory>
#include <set>

#include "native/ad_plugin.h"
#include "native/stand_in/ad_dialects.h"
#include "native/stand_in/stand_in.h"

namespace fornelo {

/// Told a network's key when its ad opens, and "" when that has closed.
using AdCover = Signal<const std::string&>;

/// A network that fills every load after half a second and closes every ad after two.
/// Set the fields to script another.
class AdPluginStandIn : public AdPlugin, public StandIn {
public:
    AdPluginStandIn(Runtime& runtime, NativeCalls& calls, AdCover& cover, const AdDialect& dialect)
        : StandIn(runtime, calls, dialect.provider), cover_(cover), dialect_(dialect) {}

    bool has(std::string_view operation) const override { return !lacks.contains(operation); }
    Json call(std::string_view operation, const Json& args) override;

    /// Reports as the network would.
    void post(const std::string& type, const std::string& status, const std::string& unit = {});

    std::set<std::string, std::less<>> lacks;
    bool fills = true;
    bool answers_loads = true;

private:
    Json act(std::string_view operation, const Json& args);
    Json remember(std::string_view operation, const Json& args);
    void start();
    void load(const std::string& type, const std::string& unit);
    void show(const std::string& type, const std::string& unit);
    void post_impression(const std::string& type);

    AdCover& cover_;
    const AdDialect& dialect_;
    std::set<std::pair<std::string, std::string>> loaded_;  ///< By type and unit.
    std::map<std::string, Json, std::less<>> settings_;     ///< What each `set_` call was given.
};

/// A stand-in for every network, each made on first need.
class AdPluginStandIns : public AdPlugins {
public:
    AdPluginStandIns(Runtime& runtime, NativeCalls& calls) : runtime_(runtime), calls_(calls) {}

    AdPlugin* load(const std::string& provider, bool mediation) override;
    AdPlugin* ios_module() override { return &(*this)["fyber"]; }

    /// Throws for a key that is no network.
    AdPluginStandIn& operator[](const std::string& provider);

    AdCover cover;

private:
    Runtime& runtime_;
    NativeCalls& calls_;
    std::map<std::string, std::unique_ptr<AdPluginStandIn>> plugins_;
};

}  // namespace fornelo
