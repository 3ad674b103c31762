#include <gmock/gmock.h>

#include "frame/lib_permissions.h"
#include "frame/lib_system_ui.h"
#include "support/test_frame.h"

namespace fornelo {
namespace {

TEST(LibSystemUi, HidesTheBarsAtStartOnResumeAndAfterAnAlertFromItsApiLevelOn) {
    const std::pair<DeviceInfo, std::size_t> cases[] = {
        {android_device(19), 3}, {android_device(18), 0}, {ios_device(), 0}};
    for (const auto& [device, times] : cases) {
        TestFrame app({.device = device});
        const LibSystemUi lib_system_ui(app.frame);
        app.send(SystemEvent::Type::applicationSuspend);
        app.send(SystemEvent::Type::applicationResume);
        app.alerts.show(app, {.buttons = {"OK"}});
        app.alerts.answer(1);
        EXPECT_EQ(app.fake_device.ui_modes, std::vector<std::string>(times, "immersiveSticky"));
    }
}

TEST(LibPermissions, StorageNeedsNoAskingBeforeAndroid23OrElsewhere) {
    for (const DeviceInfo& device : {android_device(22), ios_device(), DeviceInfo{}}) {
        TestFrame app({.device = device});
        EXPECT_TRUE(LibPermissions(app.frame).check_storage());
    }
}

TEST(LibPermissions, AsksUntilStorageIsGrantedAndAnnouncesOnlyTheGrant) {
    TestFrame app({.device = android_device(23)});
    LibPermissions lib_permissions(app.frame);
    const EventLog<GotStoragePermissionEvent> grants(app.events);

    for (const auto answer :
         {PermissionsStandIn::Answer::refuse, PermissionsStandIn::Answer::grant}) {
        EXPECT_TRUE(grants.empty());
        app.stand_ins.permissions.answer = answer;
        EXPECT_FALSE(lib_permissions.check_storage());
        app.wait(100);
    }
    EXPECT_EQ(grants.size(), 1u);
    EXPECT_TRUE(lib_permissions.check_storage());
    EXPECT_EQ(app.calls_to("permissions").size(), 2u);
}

}  // namespace
}  // namespace fornelo
