/*
 * Records calls and leaves it at that, except for the three that give a value back. Those go
 * through `answer`, which hands a scripted text to the listener later.
 */
#include "native/stand_in/firebase_stand_in.h"

namespace fornelo {

void FirebaseStandIn::init() {
    report("init");
}

void FirebaseStandIn::SetDebugMode(bool debug) {
    report("SetDebugMode", debug);
}

void FirebaseStandIn::LogError(const std::string& text) {
    report("LogError", text);
}

void FirebaseStandIn::LogScreen(const std::string& screen_name) {
    report("LogScreen", screen_name);
}

void FirebaseStandIn::LogEvent(const std::string& name, const Json& params) {
    report("LogEvent", name, params);
}

void FirebaseStandIn::LogEvent_typed(const std::string& name, const Json& params) {
    report("LogEvent_typed", name, params);
}

void FirebaseStandIn::init_remote_config(const Json& options) {
    // Without options the call is reported with no argument at all, not with a null.
    if (options.is_null()) {
        report("init_remote_config");
    } else {
        report("init_remote_config", options);
    }
}

void FirebaseStandIn::set_remote_config_defaults(const Json& defaults) {
    report("set_remote_config_defaults", defaults);
}

void FirebaseStandIn::fetch_remote_config(const Owner& owner, Listener listener) {
    // A plain text becomes an optional with a value, so this call is always reported and its
    // result can be ignored.
    answer("fetch_remote_config", fetch_result, owner, std::move(listener));
}

bool FirebaseStandIn::get_firebase_installation_id(const Owner& owner, Listener listener) {
    return answer("get_firebase_installation_id", installation_id, owner, std::move(listener));
}

bool FirebaseStandIn::get_firebase_installation_auth_token(const Owner& owner, Listener listener) {
    return answer("get_firebase_installation_auth_token", installation_auth_token, owner,
                  std::move(listener));
}

bool FirebaseStandIn::answer(std::string call, const std::optional<std::string>& value,
                             const Owner& owner, Listener listener) {
    // Checked before the report, so an operation that the bridge lacks leaves no trace among the
    // calls.
    if (!value) {
        return false;
    }
    report(std::move(call));
    // The text is copied now, so a change to the field during the wait does not reach the
    // listener. Without a listener the call still counts as made and gives true.
    if (listener) {
        answer_later(owner, [listener = std::move(listener), text = *value] { listener(text); });
    }
    return true;
}

}  // namespace fornelo
