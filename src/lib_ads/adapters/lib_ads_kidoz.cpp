/*
 * Describes the kidoz plugin in a table of call names and status words, and adds the one step that
 * is not data, its start. The base adapter uses the table to tell which operations exist and to
 * turn a "KidozEvent" into a report. The calls list no ids, since both go to the plugin once, at
 * `init`.
 */
#include "lib_ads/adapters/networks.h"

namespace fornelo {
namespace {

// The words passed in stay and the four shared ones join them, so {"reward", finished} gives a
// table of five.
StatusWords full_screen_words(StatusWords words = {}) {
    words.insert({{"loaded", Status::loaded},
                  {"failed", Status::noads},
                  {"displayed", Status::displayed},
                  {"closed", Status::closed}});
    return words;
}

AdNetwork kidoz_network() {
    using enum NetworkAdapter::Operation;
    // With `checks_provider` off, a "KidozEvent" is taken whatever provider it names. With
    // `passes_info` off, a failed interstitial is reported without the plugin's text.
    return {
        .provider = "kidoz",
        .event = "KidozEvent",
        .calls =
            {
                {load_interstitial, {"load_interstitial"}},
                {show_interstitial, {"show_interstitial"}},
                {load_rewarded_video, {"load_video"}},
                {show_rewarded_video, {"show_video"}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
            },
        .statuses =
            {
                {"interstitial", full_screen_words()},
                {"rewardedVideo", full_screen_words({{"reward", Status::finished}})},
                {"banner", {{"loaded", Status::loaded}, {"failed", Status::noads}}},
                {"panelView", full_screen_words()},
            },
        .passes_info = false,
        .checks_provider = false,
    };
}

class Kidoz : public PluginAdapter {
public:
    explicit Kidoz(const AdapterContext& context) : PluginAdapter(context, kidoz_network()) {}

private:
    void start(const InitParams& params) override {
        if (params.pid && params.sid) {
            record("init");
            plugin().call("init", {params.pid, params.sid});
        }
    }
};

}  // namespace

std::unique_ptr<PluginAdapter> new_lib_ads_kidoz(const AdapterContext& context) {
    return std::make_unique<Kidoz>(context);
}

}  // namespace fornelo
