#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib_ads/ad_data.h"
#include "lib_ads/hook.h"

namespace fornelo {

/// When rewarded videos were shown at each hook name. It is kept in the data file.
class RewardHistory {
public:
    RewardHistory(AdData& data, const Clock& clock) : data_(data), clock_(clock) {}

    void add_show(const std::string& hook_name);

    /// Why the limits allow no video at this hook name now, or nothing. It also forgets the shows
    /// that are more than a day old.
    std::optional<std::string_view> refusal(const std::string& hook_name,
                                            const RewardLimits& limits);

private:
    AdData& data_;
    const Clock& clock_;
};

}  // namespace fornelo
