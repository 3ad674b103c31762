#pragma once

#include "toolkit/ads.h"

namespace fornelo {

/// Holds the ad library's place.
class NoAds : public Ads {
public:
    bool check_will_show_interstitial(const std::string&) override { return false; }
    bool show_interstitial(const std::string&) override { return false; }
    void hide_banner() override {}
    void restore_banner() override {}
};

}  // namespace fornelo
