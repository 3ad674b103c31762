#pragma once

#include "native/singular.h"
#include "native/stand_in/stand_in.h"

namespace fornelo {

/// Sends nothing anywhere.
class SingularStandIn : public Singular, public StandIn {
public:
    SingularStandIn(Runtime& runtime, NativeCalls& calls) : StandIn(runtime, calls, "singular") {}

    void SetDebugMode(bool debug) override;
    void init(const Options& options) override;
    void set_limit_data_sharing(bool limit) override;
    bool get_limit_data_sharing() override;
    void log_event(const std::string& name, const std::optional<std::string>& data) override;
    bool log_impression_ironsource(const Json& impression) override;
    bool log_impression_admob(const Json& impression) override;

    /// When false, the extension lacks the two impression operations.
    bool takes_impressions = true;

    /// What `init` was given. It is kept out of the report.
    std::string api_secret;

private:
    bool log_impression(std::string call, const Json& impression);

    bool limited_ = false;
};

}  // namespace fornelo
