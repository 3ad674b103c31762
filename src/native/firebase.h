#pragma once

#include <functional>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/io/json_fwd.h"

namespace fornelo {

/// The bridge to Firebase. Answers come in a later frame, and never after their owner has ended.
class Firebase {
public:
    using Listener = std::function<void(const std::string& answer)>;

    virtual ~Firebase() = default;

    virtual void init() = 0;
    virtual void SetDebugMode(bool debug) = 0;

    virtual void LogError(const std::string& text) = 0;
    virtual void LogScreen(const std::string& screen_name) = 0;

    /// `params` is an object of numbers, booleans and texts.
    virtual void LogEvent(const std::string& name, const Json& params) = 0;

    /// As LogEvent, but a value may also be an object of `value` and `kind`.
    virtual void LogEvent_typed(const std::string& name, const Json& params) = 0;

    /// `options` is an object, or null for none.
    virtual void init_remote_config(const Json& options) = 0;
    virtual void set_remote_config_defaults(const Json& defaults) = 0;

    /// Answers with the result of the fetch, such as "success" or "failed".
    virtual void fetch_remote_config(const Owner& owner, Listener listener) = 0;

    /// Older bridges lack these two; they give false and never answer.
    virtual bool get_firebase_installation_id(const Owner& owner, Listener listener) = 0;
    virtual bool get_firebase_installation_auth_token(const Owner& owner, Listener listener) = 0;
};

}  // namespace fornelo
