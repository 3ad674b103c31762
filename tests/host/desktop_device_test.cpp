/*
 * Checks that DesktopDevice::may_open accepts http, https and mailto addresses, whatever the case
 * of the scheme, and refuses other strings.
 */
#include "host/desktop_device.h"

#include <gtest/gtest.h>

namespace fornelo {
namespace {

TEST(DesktopDevice, HandsOnlyWebAndMailAddressesToTheSystem) {
    for (const auto* url : {"http://a.example", "HTTPS://a.example/?b", "mailto:a@b.example"}) {
        EXPECT_TRUE(DesktopDevice::may_open(url)) << url;
    }
    // Even a leading space is enough for a refusal.
    for (const auto* url :
         {"", "file:///etc/passwd", "market://details", "--help", " http://a", "/bin/sh"}) {
        EXPECT_FALSE(DesktopDevice::may_open(url)) << url;
    }
}

}  // namespace
}  // namespace fornelo
