#pragma once

#include <future>

#include "support/test_engine.h"

namespace fornelo {

/// Keeps every thread of the picture worker busy until it is released, so that the pictures
/// asked for meanwhile wait: what a test does with them in that time, it does before they begin.
class HeldPictureThreads {
public:
    explicit HeldPictureThreads(TestEngine& rig);
    HeldPictureThreads(const HeldPictureThreads&) = delete;
    HeldPictureThreads& operator=(const HeldPictureThreads&) = delete;
    ~HeldPictureThreads() { release(); }

    /// Harmless once done.
    void release();

private:
    std::promise<void> release_;
    bool released_ = false;
};

}  // namespace fornelo
