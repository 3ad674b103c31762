#pragma once

#include "native/permissions.h"
#include "native/stand_in/stand_in.h"

namespace fornelo {

/// A user who answers every request in the next frame. Set the fields to script the answer.
class PermissionsStandIn : public Permissions, public StandIn {
public:
    enum class Answer { grant, refuse, refuse_for_good };

    PermissionsStandIn(Runtime& runtime, NativeCalls& calls)
        : StandIn(runtime, calls, "permissions") {}

    std::set<std::string> granted() const override { return held; }
    void request(const Owner& owner, const PermissionRequest& request, Listener listener) override;

    Answer answer = Answer::grant;
    std::set<std::string> held;

private:
    void grant(const std::string& permission);
};

}  // namespace fornelo
