/*
 * Answers questions about the device from a random generator and a fixed field, and reports each
 * call.
 */
#include "native/stand_in/native_utils_stand_in.h"

namespace fornelo {

std::optional<std::string> NativeUtilsStandIn::get_random_UUID() {
    constexpr std::string_view digits = "0123456789abcdef";
    constexpr std::string_view variants = "89ab";

    report("get_random_UUID");
    // The pattern of a version 4 UUID: the dashes and the 4 stay, each x becomes one of sixteen
    // digits, and the y becomes 8, 9, a or b.
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : uuid) {
        if (place == 'x' || place == 'y') {
            place = runtime().random.pick(place == 'x' ? digits : variants);
        }
    }
    return uuid;
}

std::string NativeUtilsStandIn::get_android_id() {
    report("get_android_id");
    return android_id;
}

}  // namespace fornelo
