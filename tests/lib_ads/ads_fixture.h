#pragma once

#include <gmock/gmock.h>

#include "lib_ads/lib_ads_v2.h"
#include "support/test_frame.h"

namespace fornelo::ads_test {

using Texts = std::vector<std::string>;
using Operation = NetworkAdapter::Operation;

/// A hook that is known by its `pid`. "a2" belongs to the provider "a", "house1" to the house ads.
Json hook(const std::string& pid, const Json& fields = Json::object());
Json video(const std::string& pid, Json fields = Json::object());
Json banner(const std::string& pid, Json fields = Json::object());
Json panel(const std::string& pid, Json fields = Json::object());

/// A record for every store, which allows interstitials at "exit".
Json record(const std::vector<Json>& hooks, const Json& fields = Json::object());

/// Dispatches an answer to a load, as the event of the hook's unit.
void answer_load(EventBus& events, const Hook& hook, bool fills);

struct NotedDisplay : AdDisplay {
    void open_loading_screen() override { loading_screen = true; }
    void close_loading_screen() override { loading_screen = false; }
    void show_border(Edge edge) override { border = edge; }
    void hide_border() override { border.reset(); }
    void remove_border() override { border.reset(); }

    bool loading_screen = false;
    std::optional<Edge> border;
};

/// The ad library on a phone with every unit switched on, over networks that the test plays.
class AdsRig : public TestFrame {
public:
    /// `config` is laid over the settings.
    explicit AdsRig(const Json& config = Json::object(), const std::string& target = "play");

    /// Answers the settings request; false when none is open.
    bool serve(const Json& record);

    /// Waits for the library's own start, and serves the record.
    void launch(const Json& record);

    /// Launches, and waits until every unit has begun to load.
    void start(const std::vector<Json>& hooks);

    /// Forces an interstitial, closes it and waits for the next load. Gives its `pid`, or "none".
    std::string watch_interstitial();

    void stay_away(Seconds time);

    /// The hooks that an operation has had since this was last asked.
    Texts take(Operation operation) { return std::exchange(calls_[operation], {}); }

    /// By default a load is answered inside the call, with a fill unless `sold_out` has the hook.
    std::function<void(const Hook&)> on_load = [this](const Hook& hook) {
        answer_load(events, hook, !sold_out.contains(hook.pid.value_or("")));
    };
    std::function<void(const Hook&)> on_show = [](const Hook&) {};
    std::set<std::string> sold_out;
    bool ready = true;  ///< What the networks say when they are asked whether an ad is loaded.

    /// What a provider's adapter lacks. Set it before the record is served.
    std::map<std::string, Operation> lacks;

    NotedDisplay display;
    LibAdsUtils utils{frame};
    LibCmp lib_cmp{frame};
    LibAdsV2 lib_ads{frame, utils, lib_cmp, display,
                     [this](const std::string& key) { return adapter(key); }};

private:
    class Adapter;

    NetworkAdapter* adapter(const std::string& key);

    std::map<std::string, std::unique_ptr<NetworkAdapter>> adapters_;
    std::map<Operation, Texts> calls_;
    std::string last_shown_provider_;
};

}  // namespace fornelo::ads_test
