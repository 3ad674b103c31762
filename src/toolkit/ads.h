#pragma once

#include <string>

namespace fornelo {

/// What the popups, the privacy notice and the game ask of the ad library.
class Ads {
public:
    virtual ~Ads() = default;

    /// Whether `show_interstitial` would show one now.
    virtual bool check_will_show_interstitial(const std::string& hook_name) = 0;

    /// True when one starts to show; InterstitialClose then follows.
    virtual bool show_interstitial(const std::string& hook_name) = 0;

    /// Hides the banner and keeps it hidden.
    virtual void hide_banner() = 0;

    /// Clears `keep_banner_hidden` and shows the banner, where there is one to show.
    virtual void restore_banner() = 0;
};

}  // namespace fornelo
