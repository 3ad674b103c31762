// Loading a picture asks the disk nothing on the frame: which file serves it, and what its header
// says, are found on the picture worker.

#include <atomic>
#include <cstdarg>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/test_engine.h"

namespace fornelo {
namespace {

std::atomic<std::thread::id> counted_thread;
std::atomic<int> disk_calls = 0;

void count() {
    if (std::this_thread::get_id() == counted_thread.load()) {
        ++disk_calls;
    }
}

}  // namespace
}  // namespace fornelo

// In place of the system's own, for the whole of this program: each call on the counted thread is
// counted.
extern "C" int openat(int folder, const char* path, int flags, ...) {
    fornelo::count();
    va_list rest;
    va_start(rest, flags);
    const bool has_mode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = has_mode ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return int(::syscall(SYS_openat, folder, path, flags, mode));
}

extern "C" int fstatat(int folder, const char* path, struct stat* status, int flags) {
    fornelo::count();
    return int(::syscall(SYS_newfstatat, folder, path, status, flags));
}

namespace fornelo {
namespace {

TEST(LoadedPictures, AskTheDiskNothingOnTheFrameAndAreServedByTheirSharperTwin) {
    TestEngine rig;
    Files& files = rig.engine.files;
    Textures& textures = rig.engine.textures;
    ASSERT_TRUE(rig.engine.screen.is_hd());
    for (const auto& [bundled, sent] :
         {std::pair{"menu_bg.png", "sent.png"}, std::pair{"menu_bg-hd.png", "sent-hd.png"}}) {
        const auto bytes = files.read(bundled, Directory::resources);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(files.write(sent, *bytes));
    }
    files.flush();
    const auto bundled = textures.bundled("menu_bg.png");
    ASSERT_TRUE(bundled);

    counted_thread = std::this_thread::get_id();
    const auto sharp = textures.load("sent.png", Directory::documents);
    const auto blurred = textures.load("sent.png", Directory::documents, 8);
    const auto asked = textures.ask_headers({"sent.png"}, Directory::documents, [] {});
    const auto found = textures.loaded("sent.png", Directory::documents);
    counted_thread = std::thread::id();
    EXPECT_EQ(disk_calls, 0);
    EXPECT_EQ(found, sharp);

    ASSERT_TRUE(sharp && blurred);
    ASSERT_TRUE(rig.wait_until([&] { return !sharp->pixels_coming(); }));
    EXPECT_EQ(sharp->pixels(), bundled->pixels());
    EXPECT_EQ(sharp->size(), bundled->size());
}

}  // namespace
}  // namespace fornelo
