#pragma once

#include <optional>
#include <string>

#include "engine/io/json_fwd.h"

namespace fornelo {

/// The extension around the Singular install-attribution SDK.
class Singular {
public:
    struct Options {
        std::string api_key;
        std::string api_secret;
        bool logging = false;
        std::optional<bool> odm_enabled;
        std::optional<std::string> limit_data_sharing;  ///< "true" or "false".
    };

    virtual ~Singular() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual void init(const Options& options) = 0;
    virtual void set_limit_data_sharing(bool limit) = 0;
    virtual bool get_limit_data_sharing() = 0;

    /// `data` is the JSON text of the event's parameters.
    virtual void log_event(const std::string& name, const std::optional<std::string>& data) = 0;

    /// False where the extension lacks the operation.
    virtual bool log_impression_ironsource(const Json& /*impression*/) { return false; }
    virtual bool log_impression_admob(const Json& /*impression*/) { return false; }
};

}  // namespace fornelo
