/*
 * Plays the user's side of a permission dialog. A request is reported at once, and its outcome
 * follows through `answer_later`, which updates `held` before it tells the listener.
 */
#include "native/stand_in/permissions_stand_in.h"

namespace fornelo {

void PermissionsStandIn::request(const Owner& owner, const PermissionRequest& request,
                                 Listener listener) {
    report("request", Json{{"permission", request.permission},
                           {"urgency", request.urgency},
                           {"rationale_title", request.rationale_title},
                           {"rationale_text", request.rationale_text},
                           {"settings_title", request.settings_title},
                           {"settings_text", request.settings_text}});
    answer_later(owner, [this, permission = request.permission, listener = std::move(listener)] {
        // `answer` is read when the callback runs, not when the request is made, so a change in
        // between still counts.
        if (answer == Answer::grant) {
            grant(permission);
        }
        if (listener) {
            // The listener gets the whole set, so a refusal can still carry permissions granted
            // earlier.
            listener({.granted = held, .never_ask_again = answer == Answer::refuse_for_good});
        }
    });
}

void PermissionsStandIn::grant(const std::string& permission) {
    held.insert(permission);
    // Granting `write_external_storage` leaves two entries in `held`: the permission itself and
    // its group.
    if (permission == write_external_storage) {
        held.insert(storage_group);
    }
}

}  // namespace fornelo
