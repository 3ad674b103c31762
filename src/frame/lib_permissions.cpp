/*
 * Tells at once whether an image may be written to shared storage and, if not, starts the system's
 * request for it. The answer to that request arrives later in a callback, which announces a grant
 * on the event bus. A caller that got false can listen for that event before it tries again.
 */
#include "frame/lib_permissions.h"

#include "native/permissions.h"

namespace fornelo {

bool LibPermissions::check_storage() {
    // Before this level, permissions were granted at installation.
    constexpr int first_asking_api_level = 23;
    log_("check_storage");
    // Android at API 22 returns true here, while 23 goes on to the lookup.
    if (!frame_.device().is_android() || frame_.device().api_level < first_asking_api_level) {
        return true;
    }
    Permissions* permissions = frame_.extensions.permissions;
    if (!permissions) {
        // Without the extension nobody is asked, so no event follows this false.
        return false;
    }
    const auto granted = permissions->granted();
    if (granted.contains(Permissions::write_external_storage) ||
        granted.contains(Permissions::storage_group)) {
        return true;
    }
    request_storage(*permissions);
    return false;
}

void LibPermissions::request_storage(Permissions& permissions) {
    const PermissionRequest request{
        .permission = Permissions::write_external_storage,
        .urgency = "Critical",
        .rationale_title = "Write external storage required",
        .rationale_text =
            "This app needs to access your external storage to save image! Re-request now?",
        .settings_title = "Alert",
        .settings_text =
            "Without the ability to access external storage, this app can't function properly. "
            "Please grant write external storage within Settings.",
    };
    permissions.request(*this, request, [this](const PermissionResult& result) {
        const bool granted = result.granted.contains(Permissions::storage_group);
        log_("storage permission granted: {}", granted);
        // A refusal is only logged, so no event tells a waiting caller about it.
        if (granted) {
            frame_.runtime.events.dispatch(GotStoragePermissionEvent{});
        }
    });
}

}  // namespace fornelo
