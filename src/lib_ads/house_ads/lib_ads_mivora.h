#pragma once

#include <optional>
#include <string>

#include "lib_ads/adapter_registry.h"
#include "lib_ads/house_ads/house_interstitial.h"
#include "lib_ads/house_ads/lib_installed_apps.h"
#include "lib_ads/lib_ads_utils.h"
#include "lib_ads/network_adapter.h"

namespace fornelo {

/// The adapter of the provider "mivora": the maker's own interstitials, each for another of its
/// apps. Make it once the install id is known.
class LibAdsMivora : public NetworkAdapter {
public:
    LibAdsMivora(Frame& frame, LibAdsUtils& lib_ads_utils, Group& stage,
                 ParentalGate& parental_gate);

    /// Answered by HouseAdsInitEvent. One that has failed may be tried again.
    void init(const InitParams& params) override;

    /// The first hook that is loaded names the product for good.
    void load_interstitial(const Hook& hook) override;
    void show_interstitial(const Hook& hook) override;
    void onSystemEvent(const SystemEvent& event) override;

    /// For the test panel. The answer is also announced as InterstitialEvent `is_loaded`.
    bool is_interstitial_loaded();

private:
    std::optional<std::string> start();
    std::optional<std::string> prepare_cache();
    void check_referrer();
    void on_referrer_request(const HttpReply& reply, const Json& answer);
    void on_adsRequest(const MivoraAdsEvent& event);
    bool is_ready() const { return interstitial_ && interstitial_->is_ready(); }
    void report(const std::string& action);
    void announce(AdAction action, bool success = false, std::optional<std::string> info = {});

    Frame& frame_;
    LibAdsUtils& lib_ads_utils_;
    Group& stage_;
    ParentalGate& parental_gate_;
    Logger log_ = frame_.logger("LIB_ADS_MIVORA");
    LibInstalledApps lib_installed_apps_{frame_};
    const HouseAdServer server_{frame_, lib_ads_utils_.ADID};
    bool initialized_ = false;
    std::string installed_apps_query_;
    std::optional<HouseInterstitial> interstitial_;
};

/// Says how the adapter of "mivora" is made. All that is passed must outlive the registry.
void supply_house_ads(AdapterRegistry& registry, Frame& frame, LibAdsUtils& lib_ads_utils,
                      Group& stage, ParentalGate& parental_gate);

}  // namespace fornelo
