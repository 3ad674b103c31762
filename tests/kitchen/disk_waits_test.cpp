/*
 * Counts the disk flushes made on the thread that runs the game, from start to quit, and expects
 * none. The fsync and fdatasync defined here take every call of the program's own code to counted,
 * which compares the calling thread with frame_thread and then makes the real system call. The
 * test names its own thread before it makes the app and clears the name once the app is gone.
 */
#include <atomic>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/kitchen_player.h"

namespace fornelo {
namespace {

// The default id belongs to no running thread, so nothing is counted until the test sets it.
std::atomic<std::thread::id> frame_thread;
std::atomic<int> flushes_on_the_frame = 0;

int counted(long call, int file) {
    if (std::this_thread::get_id() == frame_thread.load()) {
        ++flushes_on_the_frame;
    }
    // Goes to the kernel directly, as calling fsync by name would come back here without end.
    return int(::syscall(call, file));
}

}  // namespace
}  // namespace fornelo

// In place of the system's own, for the whole of this program: each flush on the frame's thread is
// counted.
extern "C" int fsync(int file) {
    return fornelo::counted(SYS_fsync, file);
}

extern "C" int fdatasync(int file) {
    return fornelo::counted(SYS_fdatasync, file);
}

namespace fornelo {
namespace {

TEST(TheFrame, NeverWaitsForTheDiskToFlushFromTheStartToTheQuit) {
    const TemporaryDirectory data;
    frame_thread = std::this_thread::get_id();
    {
        TestApp game({.data = data.path()});
        kitchen_player::go_to_table(game);
        game.tap(Screen::centre);
        game.tap("button_minigame_11.png");
        game.wait(2000);
        game.back();
        kitchen_player::leave(game);
        game.tap("menu/button_sound_11.png");
        game.wait(1000);
        EXPECT_EQ(flushes_on_the_frame, 0);
    }
    frame_thread = std::thread::id();
    // Checked again because the app's destructor has run since, still on the counted thread.
    EXPECT_EQ(flushes_on_the_frame, 0);
    std::ifstream session(data.path() / "session.dat");
    // Finding the sound switched off proves that the session was saved, so the count is not zero
    // merely because nothing was written.
    const Json saved = Json::parse(session, nullptr, false);
    EXPECT_EQ(saved.value("sound", true), false) << saved.dump();
}

}  // namespace
}  // namespace fornelo
