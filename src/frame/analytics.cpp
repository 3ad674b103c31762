/*
 * Turns log calls into SDK calls and announcements on the event bus. The public calls do nothing
 * but return false while `showAds` is off. Otherwise they write a debug line, pass the event to
 * the bridge if it has been started, and dispatch an AnalyticsEvent either way. Names and values
 * are trimmed to the SDK's limits on the way to the bridge, while listeners get them untrimmed.
 */
#include "frame/analytics.h"

namespace fornelo {
namespace {

// The SDK's limits, in bytes.
constexpr std::size_t max_name_size = 40;
constexpr std::size_t max_value_size = 100;

// Newlines are swapped one for one after the cut, so the result stays within the limit: 120 bytes
// with a limit of 100 give the first 100, and "a\nb" gives "a b".
std::string firebase_prep_string(std::string_view text, std::size_t max_size) {
    std::string prepared(text.substr(0, max_size));
    std::ranges::replace(prepared, '\n', ' ');
    return prepared;
}

bool is_typed(const Json& value) {
    return value.contains("value") && value.contains("kind");
}

// A typed value passes through whole, since the SDK needs its `kind`. What is neither number,
// boolean nor typed becomes text of at most 100 bytes.
Json prepare_value(const Json& value) {
    if (value.is_number() || value.is_boolean() || is_typed(value)) {
        return value;
    }
    return firebase_prep_string(json::to_text(value), max_value_size);
}

}  // namespace

Json typed_value(Json value, std::string_view kind) {
    return {{"value", std::move(value)}, {"kind", kind}};
}

Analytics::Analytics(Runtime& runtime, const Settings& settings, Firebase* firebase)
    : events_(runtime.events),
      settings_(settings),
      log_(runtime, settings, "UTILS"),
      firebase_(firebase) {}

bool Analytics::init_firebase_analytics() {
    if (!settings_.showAds || !settings_.google_firebase) {
        return false;
    }
    if (firebase_ && settings_.nativeBuild) {
        // `started_` implies a bridge that isn't null; the log calls rely on that and don't test
        // the pointer again.
        started_ = true;
        firebase_->init();
        firebase_->SetDebugMode(settings_.debug);
    }
    return true;
}

bool Analytics::logEvent(const std::string& category, const AnalyticsParams& params) {
    if (!settings_.showAds) {
        return false;
    }
    Json present = Json::object();
    for (const auto& [name, value] : params) {
        if (!value.is_null()) {
            present[name] = value;
        }
    }
    log_("logEvent: {}", category);
    log_.print_r(present, "## logEvent: " + category);
    if (started_) {
        send(category, present);
    }
    // Comes last because it moves `present` away, which the log and `send` still have to read.
    events_.dispatch(AnalyticsEvent{category, std::move(present)});
    return true;
}

bool Analytics::logEvent(const std::string& category, const std::string& action,
                         const std::optional<std::string>& label) {
    if (!settings_.showAds) {
        return false;
    }
    const std::string whole_text = label ? action + " " + *label : action;
    log_("logEvent: {} {}", category, whole_text);
    // An error report goes out as one text, action and label joined by a space. Otherwise the
    // action becomes the parameter's name and the label its value, "not_set" without one.
    if (started_ && category == "errors") {
        firebase_->LogError(whole_text);
    } else if (started_) {
        send(category, {{action, label.value_or("not_set")}});
    }
    events_.dispatch(AnalyticsEvent{category, action});
    return true;
}

bool Analytics::logScreen(const std::string& screen_name) {
    if (!settings_.showAds) {
        return false;
    }
    log_("logScreen: {}", screen_name);
    if (started_) {
        firebase_->LogScreen(screen_name);
    }
    events_.dispatch(AnalyticsEvent{"screen_view", {{"screen_name", screen_name}}});
    return true;
}

void Analytics::send(const std::string& category, const Json& params) {
    Json prepared = Json::object();
    for (const auto& [name, value] : json::members(params)) {
        prepared[firebase_prep_string(name, max_name_size)] = prepare_value(value);
    }
    // One typed value is enough to send the whole event through the typed call, plain values
    // included.
    if (std::any_of(prepared.begin(), prepared.end(), is_typed)) {
        firebase_->LogEvent_typed(category, prepared);
    } else {
        firebase_->LogEvent(category, prepared);
    }
}

}  // namespace fornelo
