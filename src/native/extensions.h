#pragma once

namespace fornelo {

class Firebase;
class InstalledApps;
class Permissions;

/// The native extensions of this device. Any may be null, and in the simulator all are.
/// They outlive the app.
struct Extensions {
    Firebase* firebase = nullptr;
    InstalledApps* installed_apps = nullptr;
    Permissions* permissions = nullptr;
};

}  // namespace fornelo
