#pragma once

#include "native/extensions.h"
#include "native/stand_in/ad_plugin_stand_in.h"
#include "native/stand_in/ad_quality_stand_in.h"
#include "native/stand_in/consent_stand_ins.h"
#include "native/stand_in/firebase_stand_in.h"
#include "native/stand_in/installed_apps_stand_in.h"
#include "native/stand_in/mail_stand_in.h"
#include "native/stand_in/native_utils_stand_in.h"
#include "native/stand_in/notifications_stand_ins.h"
#include "native/stand_in/permissions_stand_in.h"
#include "native/stand_in/singular_stand_in.h"

namespace fornelo {

/// Our own small version of every extension, for hosts that have no real ones.
class StandIns {
    Runtime& runtime_;

public:
    explicit StandIns(Runtime& runtime) : runtime_(runtime) {}

    /// Those that the runtime's device would have: none in the simulator.
    Extensions extensions();

    /// Told every call that the app makes into a stand-in.
    NativeCalls called;

    FirebaseStandIn firebase{runtime_, called};
    InstalledAppsStandIn installed_apps{runtime_, called};
    GoogleUmpStandIn google_ump{runtime_, called};
    SfbxStandIn sfbx{runtime_, called};
    SingularStandIn singular{runtime_, called};
    AndroidNotificationsStandIn android_notifications{runtime_, called};
    IosNotificationsStandIn ios_notifications{runtime_, called};
    MailStandIn mail{runtime_, called};
    PermissionsStandIn permissions{runtime_, called};
    NativeUtilsStandIn native_utils{runtime_, called};
    AdQualityStandIn ad_quality{runtime_, called};
    AdPluginStandIns ad_plugins{runtime_, called};
};

}  // namespace fornelo
