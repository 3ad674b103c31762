#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "frame/logger.h"
#include "native/firebase.h"

namespace fornelo {

/// Numbers, booleans, texts and `typed_value`s by name. A null value is left out.
using AnalyticsParams = std::map<std::string, Json>;

/// A value that tells the SDK how to send it: `kind` is "boolean", "string" or "double".
Json typed_value(Json value, std::string_view kind);

/// Announces every event and screen view that is sent.
struct AnalyticsEvent {
    static constexpr std::string_view name = "analytics_event";

    std::string log_name;
    Json log_params;  ///< The parameters or the action's text, as the caller gave them.
};

/// The one road to the analytics SDK. A build without ads sends nothing, and all calls give false.
class Analytics {
public:
    /// `firebase` is null where the device has no bridge.
    Analytics(Runtime& runtime, const Settings& settings, Firebase* firebase);

    /// Starts the bridge, where there is one; until then events are only announced.
    /// False when the settings switch the SDK off.
    bool init_firebase_analytics();

    /// `logEvent("crosspromo_opened", {{"app", id}, {"position", 2}})`
    bool logEvent(const std::string& category, const AnalyticsParams& params);

    /// An event of one parameter, named by the action. The category "errors" is an error report.
    bool logEvent(const std::string& category, const std::string& action,
                  const std::optional<std::string>& label);

    bool logScreen(const std::string& screen_name);

private:
    void send(const std::string& category, const Json& params);

    EventBus& events_;
    const Settings& settings_;
    Logger log_;
    Firebase* firebase_;
    bool started_ = false;
};

}  // namespace fornelo
