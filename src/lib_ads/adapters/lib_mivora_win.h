#pragma once

#include "engine/core/event_bus.h"
#include "native/ad_plugin.h"

namespace fornelo {

/// A command for the native Windows host.
struct WindowsHostEvent {
    std::string name;  ///< "showAdMobBanner", "hideAdMobBanner", ...
    std::string ad_unit_id;
    std::string ad_mode;

    bool operator==(const WindowsHostEvent&) const = default;
};

/// Turns the adapters' commands `Admob`, `Chartboost` and `Fyber` into events for the Windows host.
/// The host knows only AdMob's banner and interstitial; all other commands do nothing.
class LibMivoraWin : public AdPlugin {
public:
    explicit LibMivoraWin(EventBus& events) : events_(events) {}

    bool has(std::string_view operation) const override;
    Json call(std::string_view operation, const Json& args) override;

    void remove_banner() { loadAdmob("destroy"); }

    /// "destroy", "show", "hide", "on_pause" or "on_resume"; anything else is a unit to show.
    void loadAdmob(const std::string& unit_or_command, const std::string& mode = {});
    void loadAdmobInterstitial(const std::string& unit, const std::string& mode);
    void loadChartboost() {}

private:
    Json Admob(const std::string& command, const std::string& unit, const std::string& mode);

    EventBus& events_;

    // The host loads and shows in one step, so a load is kept here until the show.
    std::optional<std::pair<std::string, std::string>> interstitial_;
};

}  // namespace fornelo
