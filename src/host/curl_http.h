#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/ports/http.h"

namespace fornelo {

class CurlTransfer;

/// HTTP and HTTPS through libcurl, with verified certificates. The work is done inside `poll`.
/// A request's time limit counts only the time that the game runs: a pause between two polls
/// longer than `longest_pause` is a suspended game, whose requests make no progress.
class CurlHttp : public Http {
public:
    static constexpr std::chrono::milliseconds default_time_limit{30'000};
    static constexpr std::chrono::milliseconds longest_pause{1000};

    /// `ca_file` is a certificate authority to trust besides the system's.
    explicit CurlHttp(std::optional<std::filesystem::path> ca_file = std::nullopt,
                      std::chrono::milliseconds time_limit = default_time_limit);
    ~CurlHttp() override;

    RequestId start(const std::string& url) override;
    void cancel(RequestId id) override;
    std::vector<Finished> poll() override;

    /// Blocks until the requests started since the last call have ended, for at most `limit` of
    /// real time. With it a run on a virtual clock gets its replies in the same frame every time.
    void settle(std::chrono::milliseconds limit);

private:
    struct Multi;

    void work();
    void count_running_time();

    std::optional<std::filesystem::path> ca_file_;
    std::chrono::milliseconds time_limit_;
    std::chrono::steady_clock::time_point last_work_ = std::chrono::steady_clock::now();
    std::unique_ptr<Multi> multi_;
    std::map<RequestId, std::unique_ptr<CurlTransfer>> transfers_;
    RequestId next_id_ = 0;
    RequestId first_unsettled_ = 0;
};

}  // namespace fornelo
