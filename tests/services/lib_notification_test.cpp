/*
 * Checks how notifications are registered with the Android plugin, both directly and while the
 * init block holds them back. The block is passed in by reference, so a test controls it from
 * outside.
 */
#include "services/lib_notification.h"

#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;

TEST(LibNotification, RegisteringStartsItAndPassesEveryAndroidField) {
    // The disabled text must leave no trace; the other fills in every optional field. With one
    // text left there is one reminder, at the first delay of 3600 seconds.
    const Json texts = Json::parse(R"([
        {"alert": "Off", "disabled": true},
        {"alert": "Hi", "title": "T", "image": "i.png", "url_params": "u", "payload": "p",
         "unique_id": true, "notification_id": 4}])");
    TestFrame app({.device = android_device(), .config = {{"notifications", texts}}});
    NotificationsInitBlock notifications_init_blocked;
    LibNotification lib_notification(app.frame, notifications_init_blocked);
    EXPECT_TRUE(lib_notification.register_notifications());
    app.wait(100);
    EXPECT_THAT(app.calls_to("notifications"),
                ElementsAre("SetDebugMode(false)", "SetExactMode(false)", "cancel_all()",
                            R"(schedule_notification({"delay":3600,"image":"i.png",)"
                            R"("notification_id":4,"payload":"p","style":"image","text":"Hi",)"
                            R"("title":"T","unique_id":true,"url_params":"u"}))"));
}

TEST(LibNotification, TheUsersOwnWishAsksAtAnyMoment) {
    TestFrame app({.device = android_device(33)});
    NotificationsInitBlock notifications_init_blocked;
    notifications_init_blocked.block();
    LibNotification lib_notification(app.frame, notifications_init_blocked);
    // Blocked, a plain registration is refused, while a user-initiated `init` goes ahead but
    // finishes later.
    EXPECT_FALSE(lib_notification.register_notifications());
    EXPECT_FALSE(lib_notification.init({.register_delay = 500, .user_initiated = true}));
    // At 400 ms the library is ready but the delay of 500 has not passed; at 600 the reminders are
    // there.
    app.wait(400);
    EXPECT_TRUE(lib_notification.initialized());
    EXPECT_TRUE(app.stand_ins.android_notifications.scheduled.empty());
    app.wait(200);
    EXPECT_EQ(app.stand_ins.android_notifications.scheduled.size(), 10);
}

}  // namespace
}  // namespace fornelo
