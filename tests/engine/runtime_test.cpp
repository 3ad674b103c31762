#include "engine/runtime.h"

#include <atomic>

#include <gmock/gmock.h>

#include "support/test_runtime.h"

namespace fornelo {
namespace {

// The picture's work is done before the pictures' worker updates in the frame of the hand-over,
// which would finish it in that frame if it counted frames apart from the other worker.
TEST(RuntimeTest, APictureGivenByAReplysCallbackComesInALaterFrame) {
    TestRuntime runtime;
    int frame = 0;
    int reply_frame = -1;
    int picture_frame = -1;
    runtime.worker.run(
        runtime, [](std::stop_token) {},
        [&] {
            reply_frame = frame;
            std::atomic<bool> decoded = false;
            runtime.pictures.run(
                runtime, [&decoded](std::stop_token) { decoded = true; },
                [&] { picture_frame = frame; });
            runtime.pictures.settle(std::chrono::seconds(10));
            EXPECT_TRUE(decoded);
        });
    for (; frame < 5 && picture_frame < 0; ++frame) {
        runtime.wait(TestRuntime::frame_time);
    }
    EXPECT_EQ(reply_frame, 0);
    EXPECT_EQ(picture_frame, 1);
}

}  // namespace
}  // namespace fornelo
