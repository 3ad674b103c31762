#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

namespace fornelo {

/// The memory that the decodes under way may hold together beside their pixels, as their
/// headers say. A decode waits while the others hold too much for it; one that alone is over the
/// total is refused. Safe on any thread.
class DecodeMemory {
public:
    static constexpr std::size_t total = 128 << 20;

    /// Holds its bytes until it goes.
    class Admission {
    public:
        /// Of no memory.
        Admission() = default;
        Admission(DecodeMemory& memory, std::size_t bytes) : memory_(&memory), bytes_(bytes) {}
        Admission(Admission&& other) noexcept
            : memory_(std::exchange(other.memory_, nullptr)), bytes_(other.bytes_) {}
        Admission(const Admission&) = delete;
        Admission& operator=(const Admission&) = delete;
        Admission& operator=(Admission&&) = delete;
        ~Admission();

    private:
        DecodeMemory* memory_ = nullptr;
        std::size_t bytes_ = 0;
    };

    /// Waits until the bytes fit beside those held. Absent when they never can, or when `stop` is
    /// asked meanwhile.
    std::optional<Admission> admit(std::size_t bytes, std::stop_token stop);

    std::size_t held() const;
    /// The most that was held at once.
    std::size_t peak() const;

private:
    void release(std::size_t bytes);

    mutable std::mutex mutex_;
    std::condition_variable_any freed_;
    std::size_t held_ = 0;
    std::size_t peak_ = 0;
};

}  // namespace fornelo
