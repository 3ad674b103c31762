#pragma once

namespace fornelo {

class AdQuality;
class Firebase;
class InstalledApps;
class NativeUtils;
class Permissions;

/// The native extensions of this device. Any may be null, and in the simulator all are.
/// They outlive the app.
struct Extensions {
    Firebase* firebase = nullptr;
    InstalledApps* installed_apps = nullptr;
    Permissions* permissions = nullptr;
    NativeUtils* native_utils = nullptr;
    AdQuality* ad_quality = nullptr;
};

}  // namespace fornelo
