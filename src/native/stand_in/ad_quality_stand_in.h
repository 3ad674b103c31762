/*
 * Keeps a flag that `init` sets when its answer falls due; the two public fields script that
 * answer.
 */
#pragma once

#include "native/ad_quality.h"
#include "native/stand_in/stand_in.h"

namespace fornelo {

/// An SDK that starts after `delay`, with the scripted result.
class AdQualityStandIn : public AdQuality, public StandIn {
public:
    AdQualityStandIn(Runtime& runtime, NativeCalls& calls)
        : StandIn(runtime, calls, "ad_quality") {}

    void SetDebugMode(bool debug) override { report("SetDebugMode", debug); }
    bool is_initialized() const override { return initialized_; }
    void init(const Owner& owner, const Params& params, Listener listener) override;

    // Read when `init` is called, whereas `succeeds` is read when the answer falls due.
    Millis delay = 0;
    bool succeeds = true;

private:
    bool initialized_ = false;
};

}  // namespace fornelo
