#include "native/stand_in/stand_ins.h"

namespace fornelo {

Extensions StandIns::extensions() {
    const DeviceInfo& device = runtime_.device.info();
    Extensions present;
    if (device.is_simulator()) {
        return present;
    }
    present.firebase = &firebase;
    present.google_ump = &google_ump;
    present.sfbx = &sfbx;
    present.singular = &singular;
    present.mail = &mail;
    present.native_utils = &native_utils;
    present.ad_quality = &ad_quality;
    present.ad_plugins = &ad_plugins;
    // Installed apps and permissions exist for Android only, while each platform has its own
    // notifications.
    if (device.is_android()) {
        present.installed_apps = &installed_apps;
        present.permissions = &permissions;
        present.android_notifications = &android_notifications;
    }
    if (device.platform == Platform::ios) {
        present.ios_notifications = &ios_notifications;
    }
    return present;
}

}  // namespace fornelo
