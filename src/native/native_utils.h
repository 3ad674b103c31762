#pragma once

#include <optional>
#include <string>

namespace fornelo {

/// The maker's extension for a few questions about the device.
class NativeUtils {
public:
    virtual ~NativeUtils() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual std::optional<std::string> get_random_UUID() = 0;

    /// Android only. Empty when there is none.
    virtual std::string get_android_id() = 0;

    /// iOS only: shows the system's question about tracking.
    virtual void request_idfa_permission() = 0;
};

}  // namespace fornelo
