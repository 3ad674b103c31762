#include "native/stand_in/stand_ins.h"

namespace fornelo {

Extensions StandIns::extensions() {
    const DeviceInfo& device = runtime_.device.info();
    Extensions present;
    if (device.is_simulator()) {
        return present;
    }
    present.firebase = &firebase;
    if (device.is_android()) {
        present.installed_apps = &installed_apps;
        present.permissions = &permissions;
    }
    return present;
}

}  // namespace fornelo
