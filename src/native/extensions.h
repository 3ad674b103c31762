#pragma once

namespace fornelo {

class AdPlugins;
class AdQuality;
class AndroidNotifications;
class Firebase;
class InstalledApps;
class GoogleUmp;
class IosNotifications;
class Mail;
class NativeUtils;
class Permissions;
class Sfbx;
class Singular;

/// The native extensions of this device. Any may be null, and in the simulator all are.
/// They outlive the app.
struct Extensions {
    Firebase* firebase = nullptr;
    InstalledApps* installed_apps = nullptr;
    GoogleUmp* google_ump = nullptr;
    Sfbx* sfbx = nullptr;
    Singular* singular = nullptr;
    AndroidNotifications* android_notifications = nullptr;
    IosNotifications* ios_notifications = nullptr;
    Mail* mail = nullptr;
    Permissions* permissions = nullptr;
    NativeUtils* native_utils = nullptr;
    AdQuality* ad_quality = nullptr;
    AdPlugins* ad_plugins = nullptr;
};

}  // namespace fornelo
