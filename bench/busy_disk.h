#pragma once

#include <sys/types.h>

#include "host/directories.h"

namespace fornelo {

/// Another program that writes heavily to the disk of the temporary folders, as a store update or
/// a backup would: a child process that writes large files into a folder of its own and flushes
/// them, until it is stopped. It stops of itself after a few minutes, and holds at most two files
/// of a few hundred megabytes; the folder goes with it.
class BusyDisk {
public:
    /// Returns once the disk is busy.
    BusyDisk();
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;
    ~BusyDisk();

private:
    TemporaryDirectory folder_;
    pid_t child_ = -1;
};

}  // namespace fornelo
