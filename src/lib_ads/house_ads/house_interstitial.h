#pragma once

#include <optional>
#include <string>

#include "lib_ads/house_ads/creative_loader.h"
#include "lib_ads/house_ads/creative_view.h"
#include "lib_ads/house_ads/house_ad_server.h"

namespace fornelo {

/// Loads and shows one creative after another. It tells the app of each step by MivoraAdsEvent,
/// and the server by a ping.
class HouseInterstitial : private Owner {
public:
    /// `app_id` is this product's id on the server. The ad is shown on top of the stage.
    HouseInterstitial(const Frame& frame, Group& stage, ParentalGate& parental_gate,
                      const HouseAdServer& server, const std::string& app_id);
    ~HouseInterstitial() { overlay_.remove(); }

    /// Starts anew, whatever was loaded or under way. The query is added to the creative request.
    void load_creative(const std::string& query);
    void show_creative();
    bool is_ready() const { return is_ready_; }

private:
    void on_load_end(const std::optional<HouseAdFailure>& failure);
    void open_view(const Creative& creative, const LayoutTemplate& layout);
    void on_view_close(bool clicked);
    void notify(HouseAdStatus status, const std::optional<HouseAdFailure>& failure = {});
    std::optional<std::string> ping_url(HouseAdStatus status) const;
    void notify_ad_server(const std::string& url);
    void on_displayed(const std::string& view_url);

    const Frame& frame_;
    Group& stage_;
    ParentalGate& parental_gate_;
    const HouseAdServer& server_;
    const std::string request_url_;
    Logger log_ = frame_.logger("LIB_ADS_MIVORA");
    CreativeLoader loader_;
    bool is_ready_ = false;
    /// Of the pictures of the creative loaded last.
    std::shared_ptr<Textures::AskedHeaders> headers_;
    Handle<Group> overlay_;  ///< The backdrop and the view.
    Handle<CreativeView> view_;
};

}  // namespace fornelo
