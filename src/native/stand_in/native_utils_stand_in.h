#pragma once

#include "native/native_utils.h"
#include "native/stand_in/stand_in.h"

namespace fornelo {

/// A device with a fixed Android id, whose UUIDs come from the engine's generator.
class NativeUtilsStandIn : public NativeUtils, public StandIn {
public:
    NativeUtilsStandIn(Runtime& runtime, NativeCalls& calls)
        : StandIn(runtime, calls, "native_utils") {}

    void SetDebugMode(bool debug) override { report("SetDebugMode", debug); }
    std::optional<std::string> get_random_UUID() override;
    std::string get_android_id() override;
    void request_idfa_permission() override { report("request_idfa_permission"); }

    std::string android_id = "5f3a9c0e71b2d846";
};

}  // namespace fornelo
