#include "busy_disk.h"

#include <array>
#include <chrono>
#include <csignal>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fornelo {
namespace {

constexpr std::size_t chunk_size = 1 << 20;
constexpr int chunks_a_file = 256;
constexpr int chunks_a_flush = 16;
constexpr time_t most_seconds = 300;
constexpr std::chrono::seconds warm_up{3};

double seconds_now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// In the child of a process with threads: nothing but system calls, on what was made before.
[[noreturn]] void write_until_stopped(const std::array<std::string, 2>& files,
                                      const std::vector<char>& chunk) {
    const double end = seconds_now() + double(most_seconds);
    for (std::size_t turn = 0; seconds_now() < end; ++turn) {
        const int file = ::open(files[turn % 2].c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (int written = 1; file >= 0 && written <= chunks_a_file; ++written) {
            if (::write(file, chunk.data(), chunk.size()) < 0) {
                break;
            }
            if (written % chunks_a_flush == 0) {
                ::fdatasync(file);
            }
        }
        ::close(file);
    }
    ::_exit(0);
}

}  // namespace

BusyDisk::BusyDisk() {
    const std::array<std::string, 2> files{folder_.path() / "a", folder_.path() / "b"};
    // Bytes that no disk can shrink.
    std::vector<char> chunk(chunk_size);
    std::uint64_t noise = 88172645463325252u;
    for (char& byte : chunk) {
        noise ^= noise << 13;
        noise ^= noise >> 7;
        noise ^= noise << 17;
        byte = char(noise);
    }
    child_ = ::fork();
    if (child_ == 0) {
        write_until_stopped(files, chunk);
    }
    // Until the system's own cache is full, and writing waits for the disk.
    std::this_thread::sleep_for(warm_up);
}

BusyDisk::~BusyDisk() {
    if (child_ > 0) {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
}

}  // namespace fornelo
