#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/ports/http.h"

namespace fornelo {

/// One request of CurlHttp. It follows redirects itself, so that every hop passes the same checks;
/// a request that has reached https never goes back to http.
/// libcurl's handles are plain `void*`.
class CurlTransfer {
public:
    static constexpr std::size_t max_reply_size = 16 << 20;

    /// It fails once it has run for `time_limit`, over all of its hops.
    CurlTransfer(void* multi, const std::string& url,
                 const std::optional<std::filesystem::path>& ca_file,
                 std::chrono::milliseconds time_limit);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    static CurlTransfer& of(void* easy);

    /// Takes libcurl's result for the current address: follows a redirect, or finishes.
    void end_hop(int result);

    /// Counts this much more time of running; past the time limit it fails.
    void run_for(std::chrono::steady_clock::duration time);

    bool finished() const { return finished_; }
    HttpReply take_reply() { return std::move(reply_); }

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    void trust(const std::optional<std::filesystem::path>& ca_file);
    void begin_hop(const std::string& url);
    void succeed();
    void fail(std::string reason);

    void* multi_;
    void* easy_;
    std::chrono::steady_clock::duration time_left_;
    int redirects_ = 0;
    bool secure_ = false;  ///< The current address is https.
    HttpReply reply_;
    bool finished_ = false;
};

}  // namespace fornelo
