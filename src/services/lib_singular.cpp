/*
 * Passes analytics events, ad displays and impression records to an attribution SDK, and keeps a
 * small record of the first open and the displayed ads. The constructor picks the real SDK, a
 * substitute for simulators, or none, in which case `check_extension` turns the calls away. `init`
 * starts the SDK, then the listeners, then loads the record. From there on bus events reach
 * `on_ad_displayed` or `forward`, and both send through `log_event`.
 */
#include "services/lib_singular.h"

#include <algorithm>

#include "frame/ad_events.h"

namespace fornelo {
namespace {

constexpr std::string_view singular_file = "singular.json";

// `event` is both the name that is sent and the key that marks it as sent in the record, so a
// renamed milestone would go out again.
struct Milestone {
    const char* event;
    int displayed_ads;
};

constexpr Milestone attribution_milestones[] = {
    {"ads_displayed_01", 1},
    {"ads_displayed_05", 5},
    {"ads_displayed_10", 10},
    {"ads_displayed_20", 20},
};

// Unwraps a parameter such as {"value": 3, "kind": "number"} to 3. Unless both keys are present
// and not null, the parameter comes back whole. The result may refer into `param`, so it must not
// outlive it.
const Json& bare_value(const Json& param) {
    const Json& value = json::member(param, "value");
    const bool is_typed = !value.is_null() && !json::member(param, "kind").is_null();
    return is_typed ? value : param;
}

}  // namespace

LibSingular::LibSingular(const Frame& frame) : frame_(frame) {
    if (!settings_.singular_enabled) {
        return;
    }
    if (frame.device().is_simulator()) {
        singular_ = &substitute_;
    } else if (settings_.nativeBuild && frame.extensions.singular) {
        singular_ = frame.extensions.singular;
        singular_->SetDebugMode(settings_.debug);
    }
}

void LibSingular::init(const Options& options) {
    if (initialized_) {
        log_("already initialized");
        return;
    }
    if (!check_extension()) {
        return;
    }
    if (!settings_.singular_api_key || !settings_.singular_secret) {
        log_("missing credentials data");
        return;
    }
    // Set only once the SDK and the credentials are there, so an `init` that failed for want of
    // them can be repeated.
    initialized_ = true;
    const auto limit = options.limit_data_sharing;
    singular_->init({
        .api_key = *settings_.singular_api_key,
        .api_secret = *settings_.singular_secret,
        .logging = settings_.debug,
        .odm_enabled = settings_.singular_odm_enabled.optional(),
        .limit_data_sharing = json::to_optional_text(json::or_null(limit)),
    });
    // False is a limit too and is passed on; only an unset one skips the call.
    if (limit) {
        singular_->set_limit_data_sharing(*limit);
    }
    start(true);
    // Needs a started SDK, because a missing record sends `first_open` from here.
    load_record();
    if (settings_.debug) {
        log_("limit data sharing: {}", singular_->get_limit_data_sharing());
    }
}

void LibSingular::start(bool listen) {
    // Cancelling first in either case means that a second `start(true)` still counts each ad once.
    interstitial_listener_.cancel();
    video_listener_.cancel();
    analytics_listener_.cancel();
    if (!listen) {
        return;
    }
    const auto displays_of = [this](std::string_view ad_type) {
        // `ad_type` is kept as a view, which holds only because both callers pass string literals.
        // Text built at run time would dangle here.
        return [this, ad_type](const auto& event) {
            if (event.action == AdAction::displayed) {
                on_ad_displayed(event.provider, ad_type);
            }
        };
    };
    EventBus& events = frame_.runtime.events;
    interstitial_listener_ = events.listen<InterstitialEvent>(*this, displays_of("interstitial"));
    video_listener_ = events.listen<VideoEvent>(*this, displays_of("rewarded"));
    analytics_listener_ = events.listen<AnalyticsEvent>(
        *this, [this](const AnalyticsEvent& event) { forward(event); });
}

bool LibSingular::log_event(const std::string& name, const Json& params) {
    if (!check_extension()) {
        return false;
    }
    if (name.empty()) {
        log_("missing event name");
        return false;
    }
    // Null becomes an absent argument; dumped, it would be sent as the text "null".
    singular_->log_event(name, params.is_null() ? std::nullopt : std::optional(json::dump(params)));
    return true;
}

bool LibSingular::log_impression(std::string_view provider, const Json& impression) {
    if (!check_extension()) {
        return false;
    }
    if (!impression.is_structured()) {
        log_("missing impressionData");
        return false;
    }
    if (provider != "ironsource" && provider != "admob") {
        log_("WARNING: log_impression - bad provider: {}", provider);
        return false;
    }
    // The test above leaves two names, so whatever is not "admob" here is "ironsource".
    const bool taken = provider == "admob" ? singular_->log_impression_admob(impression)
                                           : singular_->log_impression_ironsource(impression);
    if (!taken) {
        log_("log_impression_{} not available", provider);
    }
    return taken;
}

bool LibSingular::check_extension() const {
    if (!singular_) {
        log_("plugin not ready");
    }
    return singular_ != nullptr;
}

void LibSingular::load_record() {
    singular_data_ = frame_.utils.tables.loadTable(singular_file);
    if (singular_data_.is_object()) {
        return;
    }
    singular_data_ = Json::object();
    // Read during `init`, so a change to it has to come earlier. When it is off, the empty record
    // is saved all the same, and a run that loads it reports no first open either.
    if (log_first_open_event) {
        const Seconds now = frame_.runtime.clock.now();
        singular_data_["first_open"] = now;
        log_event("first_open", {{"_timestamp", now}});
    }
    save_record();
}

void LibSingular::save_record() {
    frame_.utils.tables.saveTable(singular_data_, singular_file);
}

void LibSingular::on_ad_displayed(std::string_view provider, std::string_view ad_type) {
    // Without a loaded record, counting would overwrite the one on disk.
    if (initialized_) {
        count_displayed_ad();
    }
    // House ads count towards the milestones but are not reported one by one.
    if (provider != house_ads_provider) {
        log_event("ad_displayed", {{"network", provider}, {"ad_type", ad_type}});
    }
}

void LibSingular::count_displayed_ad() {
    // `[]` creates a missing entry as null. That, or anything else but an object, is replaced, so
    // the writes below have an object to go to.
    Json& counter = singular_data_["ads_counter"];
    if (!counter.is_object()) {
        counter = Json::object();
    }
    // A missing, unreadable or negative count starts from 0, so the next display makes it 1.
    const std::int64_t before = json::to_whole<std::int64_t>(counter["cnt"]).value_or(0);
    const std::int64_t count = std::max<std::int64_t>(before, 0) + 1;
    counter["cnt"] = count;
    for (const auto& [event, displayed_ads] : attribution_milestones) {
        // Marked only after `log_event` succeeds, and compared with `>=`, so a milestone that
        // could not be sent is tried again at the next ad. At a count of 5 with only
        // `ads_displayed_01` marked, `ads_displayed_05` goes out and `ads_displayed_10` waits.
        const bool due = count >= displayed_ads && !json::is_set(json::member(counter, event));
        if (due && log_event(event)) {
            counter[event] = true;
        }
    }
    save_record();
}

void LibSingular::forward(const AnalyticsEvent& event) {
    if (std::ranges::count(settings_.singular_forwarded_events, event.log_name) == 0) {
        log_("Event not set to forward to singular: {}", event.log_name);
        return;
    }
    Json params{{"_timestamp", frame_.runtime.clock.now()}};
    // Written after the clock's time, so an event's own `_timestamp` replaces it.
    for (const auto& [key, param] : json::members(event.log_params)) {
        params[key] = bare_value(param);
    }
    log_event(event.log_name, params);
}

}  // namespace fornelo
