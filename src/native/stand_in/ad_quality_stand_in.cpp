/*
 * Reports the start of the SDK and gives the scripted result to the listener once `delay` has
 * passed.
 */
#include "native/stand_in/ad_quality_stand_in.h"

namespace fornelo {

void AdQualityStandIn::init(const Owner& owner, const Params& params, Listener listener) {
    report("init", Json{{"app_key", json::or_null(params.app_key)},
                        {"log_level", json::or_null(params.log_level)}});
    const auto answer = [this, listener = std::move(listener)] {
        // Set before the listener runs, so `is_initialized` already agrees with the result it
        // hears.
        initialized_ = succeeds;
        listener(succeeds ? "success" : "failed");
    };
    answer_later(owner, answer, delay);
}

}  // namespace fornelo
