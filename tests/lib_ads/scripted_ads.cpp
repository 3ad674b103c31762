/*
 * Builds the scripted networks and the steps that bring the library to a known state. The library
 * asks adapter_of() for a network by name and gets an Adapter, which logs loads and hides in
 * calls_ and answers through the event bus before it returns. Tests steer it through fills and
 * override_ready and read back shown and calls_. It never closes an ad: the test, or
 * show_interstitials(), has to send that event.
 */
#include "scripted_ads.h"

namespace fornelo {
namespace {

Json with_defaults(const Json& config) {
    Json all = {{"ironsource_mediation", false},
                {"banners_disabled", false},
                {"lib_ads_config",
                 {{"play", {{"a", true}, {"b", true}, {"ironsource", true}, {"mivora", true}}}}}};
    // Replaces top-level entries whole: a config with its own lib_ads_config loses the providers
    // listed above.
    all.update(config);
    return all;
}

// Lists exactly the operations that Adapter overrides, so the two have to change together.
NetworkAdapter::Operations all_but_skippable_videos() {
    using enum NetworkAdapter::Operation;
    return {init,
            load_interstitial,
            show_interstitial,
            is_interstitial_ready,
            load_rewarded_video,
            show_rewarded_video,
            is_rewarded_video_ready,
            load_banner,
            hide_banner,
            load_panel,
            show_panel};
}

}  // namespace

class ScriptedAds::Adapter : public NetworkAdapter {
public:
    Adapter(ScriptedAds& ads, std::string provider)
        : NetworkAdapter(all_but_skippable_videos()), ads_(ads), provider_(std::move(provider)) {}

    void init(const InitParams&) override { note("init"); }
    void load_interstitial(const Hook&) override { load<InterstitialEvent>("load_interstitial"); }
    void show_interstitial(const Hook& hook) override { show<InterstitialEvent>(hook); }
    bool is_interstitial_ready(const Hook&) override { return ads_.override_ready; }
    void load_rewarded_video(const Hook&) override { load<VideoEvent>("load_rewarded_video"); }
    void show_rewarded_video(const Hook& hook) override { show<VideoEvent>(hook); }
    bool is_rewarded_video_ready(const Hook& hook) override { return hook.success; }
    // A banner answers with show rather than preload, as it is on screen once it has loaded.
    void load_banner(const Hook&) override { load<BannerEvent>("load_banner", AdAction::show); }
    void hide_banner(const Hook&) override { note("hide_banner"); }
    void load_panel(const Hook&) override { load<PanelEvent>("load_panel"); }
    void show_panel(const Hook&) override { note("show_panel"); }

private:
    void note(std::string_view call) {
        ads_.calls_ += fmt::format("{}{}.{}", ads_.calls_.empty() ? "" : " ", provider_, call);
    }

    template <class Event>
    void load(std::string_view call, AdAction answer = AdAction::preload) {
        // Logged before the answer, because the answer can set off the next load inside this call.
        // The other way round, b would stand before a in "a.load_banner b.load_banner".
        note(call);
        // Tests whether there is an answer, not what it is: a false still goes out, as a load
        // without fill.
        if (const auto fill = ads_.fills(provider_)) {
            ads_.events.dispatch(Event{{answer, *fill, provider_}});
        }
    }

    template <class Event>
    void show(const Hook& hook) {
        // Stored first, so that listeners to the display event already see the hook that is
        // showing.
        ads_.shown = hook;
        ads_.events.dispatch(Event{{.action = AdAction::displayed, .provider = provider_}});
    }

    ScriptedAds& ads_;
    std::string provider_;
};

ScriptedAds::ScriptedAds(const Json& config)
    : TestFrame({.device = android_device(), .config = with_defaults(config)}),
      lib_ads(frame, utils, lib_cmp, *this,
              [this](const std::string& key) { return adapter_of(key); }) {}

// Makes an adapter for any name at its first use and keeps it, so the pointer stays valid as long
// as this object and is never null.
NetworkAdapter* ScriptedAds::adapter_of(const std::string& provider) {
    auto& adapter = adapters_[provider];
    if (!adapter) {
        adapter = std::make_unique<Adapter>(*this, provider);
    }
    return adapter.get();
}

Json ScriptedAds::record_of(Json hooks) {
    int rank = 0;
    for (Json& hook : hooks) {
        hook.emplace("pid", "id");
        hook.emplace("ty", "interstitial");
        // emplace() leaves a given value alone, but the rank still goes up, so it is always the
        // place in the list: a second hook without pr gets 2 even if the first has "9".
        hook.emplace("pr", ++rank);
    }
    return {{"a", "fornelo"}, {"h", " here, the re,,"}, {"uh", 6}, {"s", {{"play", hooks}}}};
}

bool ScriptedAds::serve(const Json& record) {
    wait(2000);
    const bool asked = http.answer("get_settings_v3", {.status = 200, .response = record.dump()});
    // Gives the library a moment to act on the answer before the caller goes on.
    wait(1);
    return asked;
}

void ScriptedAds::start(const Json& hooks) {
    lib_cmp.init({});
    serve(record_of(hooks));
    // The calls of the first 3.1 s, such as init, are dropped; what comes in the 7 s after stays
    // for the test to read. Changing either wait changes what the tests find in the log.
    wait(3100);
    take_calls();
    wait(7000);
}

std::string ScriptedAds::show_interstitials(int count) {
    std::vector<std::string> providers;
    for (int show = 0; show < count; ++show) {
        const bool shows = lib_ads.interstitials.show_interstitial("here", {.force = true});
        providers.push_back(shows ? shown.p : "-");
        // Only a real show is closed. The close frees the unit to load its next ad, and the wait
        // below gives it time to do so.
        if (shows) {
            events.dispatch(InterstitialEvent{{.action = AdAction::closed, .provider = shown.p}});
        }
        wait(2500);
    }
    return fmt::format("{}", fmt::join(providers, " "));
}

}  // namespace fornelo
