/*
 * Holds a fixed table of the words that ad networks use in their reports and looks a network up by
 * its key. Fields that a row leaves out keep the defaults of `AdDialect`, so a short row such as
 * "inmobi" opens with "opened" and closes with "closed".
 */
#include "native/stand_in/ad_dialects.h"

#include <algorithm>

namespace fornelo {

const AdDialect* dialect_of(const std::string& provider) {
    // Static, because callers keep the pointer they get. Values without a name fill the fields in
    // the order of their declaration: "unityads" opens with "displayed" and closes with
    // "finished".
    static const AdDialect dialects[] = {
        {"adcolony", "AdColonyEvent"},
        {"admob", "AdmobEvent"},
        {"applovin", "ApplovinEvent", "displayed"},
        {.provider = "appodeal",
         .opened = "displayed",
         .no_fill = "failed",
         .video_opened = "playbackBegan",
         .video_ends = {"playbackEnded"},
         .caches = true},
        {"avocarrot", "AvocarrotEvent", "displayed"},
        {"chartboost", "ChartboostEvent"},
        {"fyber", "FyberEvent", "displayed", "show_interstitial_closed"},
        {"huawei", "HuaweiAdsEvent", "displayed"},
        {"inmobi", "InMobiEvent"},
        {.provider = "ironsource",
         .event = "IronsourceEvent",
         .video_opened = "opened",
         .video_ends = {"show_video_finished", "closed"},
         .names_units = true},
        {"kidoz", "KidozEvent", "displayed", "closed", "failed", "displayed", {"reward", "closed"}},
        {"mintegral", "MintegralEvent"},
        {"mobvista", "MobvistaEvent"},
        {"mytarget", "MyTargetEvent"},
        {"onemobile", "OnemobileEvent"},
        {"smaato", "SmaatoEvent"},
        {"startapp", "StartAppEvent"},
        {.provider = "superawesome",
         .event = "SuperawesomeEvent",
         .opened = "displayed",
         .video_ends = {"show_video_finished", "closed"}},
        {"unityads", "UnityAdsEvent", "displayed", "finished"},
        {"vungle", "VungleEvent"},
    };
    // The key must match exactly, case included.
    const auto* found = std::ranges::find(dialects, provider, &AdDialect::provider);
    return found == std::end(dialects) ? nullptr : found;
}

}  // namespace fornelo
