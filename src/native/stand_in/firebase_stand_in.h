/*
 * Stands in for Firebase with fields that hold the answers. An installation field without a value
 * makes its getter return false, report nothing and leave the listener uncalled; with a value, the
 * getter returns true and the listener hears the text later.
 */
#pragma once

#include <optional>

#include "native/firebase.h"
#include "native/stand_in/stand_in.h"

namespace fornelo {

/// Sends nothing anywhere. Set the fields to script its answers.
class FirebaseStandIn : public Firebase, public StandIn {
public:
    FirebaseStandIn(Runtime& runtime, NativeCalls& calls) : StandIn(runtime, calls, "firebase") {}

    void init() override;
    void SetDebugMode(bool debug) override;
    void LogError(const std::string& text) override;
    void LogScreen(const std::string& screen_name) override;
    void LogEvent(const std::string& name, const Json& params) override;
    void LogEvent_typed(const std::string& name, const Json& params) override;
    void init_remote_config(const Json& options) override;
    void set_remote_config_defaults(const Json& defaults) override;
    void fetch_remote_config(const Owner& owner, Listener listener) override;
    bool get_firebase_installation_id(const Owner& owner, Listener listener) override;
    bool get_firebase_installation_auth_token(const Owner& owner, Listener listener) override;

    /// Without a value, the bridge lacks the function.
    std::optional<std::string> installation_id = "stand-in-installation-id";
    std::optional<std::string> installation_auth_token = "stand-in-auth-token";
    // Not an optional, so a fetch is never refused; a failure is scripted as another text.
    std::string fetch_result = "success";

private:
    // Gives false when `value` holds nothing. An empty `listener` is allowed: the call is
    // reported, and nobody is told.
    bool answer(std::string call, const std::optional<std::string>& value, const Owner& owner,
                Listener listener);
};

}  // namespace fornelo
