/*
 * Shares a fixed allowance of bytes among decodes: a request waits under the mutex until it fits,
 * and the admission it gets gives the bytes back when destroyed, so the memory must outlive it.
 */
#include "engine/render/decode_memory.h"

#include <algorithm>

namespace fornelo {

DecodeMemory::Admission::~Admission() {
    if (memory_) {
        memory_->release(bytes_);
    }
}

std::optional<DecodeMemory::Admission> DecodeMemory::admit(std::size_t bytes,
                                                           std::stop_token stop) {
    if (bytes > total) {
        return std::nullopt;
    }
    std::unique_lock lock(mutex_);
    if (!freed_.wait(lock, stop, [&] { return held_ + bytes <= total; })) {
        return std::nullopt;
    }
    held_ += bytes;
    peak_ = std::max(peak_, held_);
    return std::optional<Admission>(std::in_place, *this, bytes);
}

std::size_t DecodeMemory::held() const {
    const std::scoped_lock lock(mutex_);
    return held_;
}

std::size_t DecodeMemory::peak() const {
    const std::scoped_lock lock(mutex_);
    return peak_;
}

void DecodeMemory::release(std::size_t bytes) {
    {
        const std::scoped_lock lock(mutex_);
        held_ -= bytes;
    }
    // Wakes all, because the waiters want different amounts and a single one woken might still not
    // fit.
    freed_.notify_all();
}

}  // namespace fornelo
