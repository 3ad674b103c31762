/*
 * Checks the Firebase wrapper where its bridge or one function is absent, and the debug alert that
 * mails installation data. The first test collects answers through one shared callback; the second
 * presses the alert's buttons and reads the native mail call.
 */
#include "services/lib_firebase.h"

#include <gmock/gmock.h>

#include "support/test_frame.h"

namespace fornelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LibFirebase, AnswersNeutrallyWithoutTheBridgeOrItsFunction) {
    TestFrame app({.debug = true, .device = android_device()});
    std::vector<std::string> answers;
    const auto keep = [&](const std::string& answer) { answers.push_back(answer); };

    LibFirebase with_old_bridge(app.frame);
    // The bridge stays, but this one function is gone from it.
    app.stand_ins.firebase.installation_id.reset();
    with_old_bridge.get_firebase_installation_id(keep);
    EXPECT_TRUE(app.has_printed("firebase not initialised or function does not exist"));

    app.mivora_settings.nativeBuild = false;
    LibFirebase without_bridge(app.frame);
    without_bridge.get_firebase_installation_auth_token(keep);
    without_bridge.fetch_remote_config(keep);
    app.wait(50);
    // Three requests were made with the same callback, yet just one answer arrives.
    EXPECT_THAT(answers, ElementsAre("failed"));
}

TEST(LibFirebase, MailsTheInstallationDataOnlyInADebugBuildAndOnlyOnSend) {
    DeviceInfo device = android_device();
    device.bundle_id = "app.id";
    device.model = "Phone";
    device.platform_version = "11";
    TestFrame app({.device = device});
    LibFirebase lib_firebase(app.frame);
    // Asks for the mail and tells whether an alert is open afterwards.
    const auto offer = [&] {
        lib_firebase.send_installation_data_to_email("dev@example.invalid");
        app.wait(50);
        return app.alerts.current() != nullptr;
    };
    EXPECT_FALSE(offer());

    // The same library object is used on, so the debug setting must be read at each call.
    app.mivora_settings.debug = true;
    ASSERT_TRUE(offer());
    app.alerts.answer(1);
    EXPECT_THAT(app.calls_to("mail"), IsEmpty());

    ASSERT_TRUE(offer());
    app.alerts.answer(2);
    EXPECT_EQ(app.native_calls.back().args[0],
              (Json{{"to", "dev@example.invalid"},
                    {"subject", "Firebase installation data"},
                    {"body",
                     "Firebase installation data:\ninstallation_id: stand-in-installation-id\n"
                     "BUNDLE: app.id\nDEVICE: Phone\nSYSTEM: Android 11"}}));
    // Although debug is now on, no printed line may contain "auth".
    EXPECT_FALSE(app.has_printed("auth"));
}

}  // namespace
}  // namespace fornelo
