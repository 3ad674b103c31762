/*
 * Turns calls meant for the analytics extension into reports on the shared call signal. Two things
 * are remembered besides: the secret from `init` and the last data sharing limit, which the getter
 * hands back. Events and impressions leave no state behind.
 */
#include "native/stand_in/singular_stand_in.h"

namespace fornelo {

void SingularStandIn::SetDebugMode(bool debug) {
    report("SetDebugMode", debug);
}

void SingularStandIn::init(const Options& options) {
    api_secret = options.api_secret;
    // Unset options lose their key, so a reader of the report can tell "not given" from an
    // explicit false.
    report("init", json::without_nulls(
                       {{"api_key", options.api_key},
                        {"logging", options.logging},
                        {"odm_enabled", json::or_null(options.odm_enabled)},
                        {"limit_data_sharing", json::or_null(options.limit_data_sharing)}}));
}

void SingularStandIn::set_limit_data_sharing(bool limit) {
    report("set_limit_data_sharing", limit);
    limited_ = limit;
}

bool SingularStandIn::get_limit_data_sharing() {
    // The query is reported too, so reading the limit shows up among the calls.
    report("get_limit_data_sharing");
    return limited_;
}

void SingularStandIn::log_event(const std::string& name, const std::optional<std::string>& data) {
    report("log_event", json::without_nulls({{"name", name}, {"data", json::or_null(data)}}));
}

bool SingularStandIn::log_impression_ironsource(const Json& impression) {
    return log_impression("log_impression_ironsource", impression);
}

bool SingularStandIn::log_impression_admob(const Json& impression) {
    return log_impression("log_impression_admob", impression);
}

// Both impression calls end here under their own names. With `takes_impressions` off, nothing is
// reported and the caller gets false.
bool SingularStandIn::log_impression(std::string call, const Json& impression) {
    if (takes_impressions) {
        report(std::move(call), impression);
    }
    return takes_impressions;
}

}  // namespace fornelo
