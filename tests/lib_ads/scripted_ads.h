#pragma once

#include "lib_ads/lib_ads_v2.h"
#include "support/test_frame.h"

namespace fornelo {

/// The ad library without a display, over networks "a", "b", "ironsource" and "mivora" that answer
/// inside the call, as scripted.
class ScriptedAds : public TestFrame, private AdDisplay {
public:
    /// `config` is laid over settings in which an interstitial is first loaded after 7 s.
    explicit ScriptedAds(const Json& config = Json::object());

    /// A hook such as {"p": "a", "cap": 2}. By default it is an interstitial, ranked as listed.
    static Json record_of(Json hooks);

    /// Lets the library start with these hooks, and waits until every unit has begun to load.
    void start(const Json& hooks);

    /// Answers the settings request, if one comes within two seconds.
    bool serve(const Json& record);

    /// Forces so many interstitials, each closed at once, and gives their providers: "a b -".
    std::string show_interstitials(int count);

    /// The adapter calls since the last look, such as "a.load_interstitial b.load_banner".
    std::string take_calls() { return std::exchange(calls_, {}); }

    /// Whether a provider fills a load; nothing for no answer at all.
    std::function<std::optional<bool>(const std::string& provider)> fills = [](auto&) {
        return true;
    };

    /// The hook of the last show, and whether an override unit counts as loaded.
    Hook shown;
    bool override_ready = false;
    bool loading_screen = false;

    LibAdsUtils utils{frame};
    LibCmp lib_cmp{frame};
    LibAdsV2 lib_ads;

private:
    class Adapter;

    void open_loading_screen() override { loading_screen = true; }
    void close_loading_screen() override { loading_screen = false; }
    void show_border(Edge) override {}
    void hide_border() override {}
    void remove_border() override {}

    NetworkAdapter* adapter_of(const std::string& provider);

    std::map<std::string, std::unique_ptr<NetworkAdapter>> adapters_;
    std::string calls_;
};

}  // namespace fornelo
