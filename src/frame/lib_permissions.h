#pragma once

#include "frame/frame.h"

namespace fornelo {

/// The user has allowed what `check_storage` asked for.
struct GotStoragePermissionEvent {
    static constexpr std::string_view name = "gotStoragePermissionEvent";

    std::string_view status = "approved";
};

/// Asks before an image is written to shared storage.
class LibPermissions : private Owner {
public:
    explicit LibPermissions(const Frame& frame)
        : frame_(frame), log_(frame.logger("LIB_PERMISSIONS")) {}

    /// True when writing is allowed now. Otherwise the user is asked, and a grant is announced as
    /// a GotStoragePermissionEvent.
    bool check_storage();

private:
    void request_storage(Permissions& permissions);

    const Frame& frame_;
    Logger log_;
};

}  // namespace fornelo
