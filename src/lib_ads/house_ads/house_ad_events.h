#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/ad_events.h"

namespace fornelo {

enum class HouseAdStatus { loaded, noads, displayed, clicked, closed, display_error };

constexpr std::string_view to_string(HouseAdStatus status) {
    constexpr std::string_view names[] = {"loaded",  "noads",  "displayed",
                                          "clicked", "closed", "display_error"};
    return names[static_cast<int>(status)];
}

/// Why a load or a show failed.
struct HouseAdFailure {
    std::string info;
    std::optional<std::string> details;  ///< The server's own word on it.
    std::optional<std::string> url;      ///< The address that failed.
};

/// What the house-ad interstitial tells its provider.
struct MivoraAdsEvent {
    static constexpr std::string_view name = "MivoraAdsEvent";
    static constexpr std::string_view type = "interstitial";
    static constexpr std::string_view provider = house_ads_provider;

    HouseAdStatus status;
    std::optional<std::string> request_id;
    std::optional<HouseAdFailure> failure;
};

/// The answer to every `init` of the house-ads provider.
struct HouseAdsInitEvent {
    static constexpr std::string_view name = "lib_ads_event";
    static constexpr std::string_view action = "initialize";
    static constexpr std::string_view provider = house_ads_provider;

    bool success = false;
    std::string ADID;
    std::string AAID;
    std::string AppId;
    std::optional<std::string> info;
};

}  // namespace fornelo
